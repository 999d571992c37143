// The room list: each room in play has a handler of its own.
#include <gtest/gtest.h>

#include <set>

#include "model/room_list.h"
#include "rooms/rooms.h"

namespace ts::test {
namespace {

// A row copied from another with only its number and name changed would compile and play
// the other room in its place.
TEST(RoomTable, EveryRoomInPlayHasAHandlerOfItsOwn) {
    std::set<RoomHandler> handlers;
    for (int n = 0; n < kRoomsInPlay; ++n) {
        ASSERT_NE(roomHandler(n), nullptr) << "room " << n;
        EXPECT_TRUE(handlers.insert(roomHandler(n)).second) << "room " << n << " repeats a handler";
    }
}

}  // namespace
}  // namespace ts::test
