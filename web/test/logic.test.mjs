// The page's logic without a browser: output decoded across blocks, lines handed to the
// game's reads, the history, a paste split into lines, the fitted font size.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {outputDecoder, splitPaste, History, LineFeed, fittingFontSize} from '../logic.mjs';

const bytes = (text) => new TextEncoder().encode(text);
const text = (b) => new TextDecoder().decode(b);

test('output split inside a character decodes whole, at every split point', () => {
    const whole = bytes('Gro\u00dfe \u4e16\u754c \u{1f409}!\n');
    for (let at = 0; at <= whole.length; at++) {
        const decode = outputDecoder();
        assert.equal(decode(whole.subarray(0, at)) + decode(whole.subarray(at)), 'Gro\u00dfe \u4e16\u754c \u{1f409}!\n', `split at ${at}`);
    }
    // A byte that is no UTF-8 shows as the replacement character, as a terminal shows it.
    assert.equal(outputDecoder()(new Uint8Array([0x41, 0xff, 0x42])), 'A\ufffdB');
});

test('a paste splits at every kind of line break; the text after the last stays unentered', () => {
    const cases = [
        ['look', ['look']],
        ['1\r\n3\ncast illuminate\rcast his', ['1', '3', 'cast illuminate', 'cast his']],
        ['a\n\nb\n', ['a', '', 'b', '']],
        ['\r\n', ['', '']],
    ];
    for (const [paste, lines] of cases) assert.deepEqual(splitPaste(paste), lines, JSON.stringify(paste));
});

test('history: Up walks back, Down forward to the line being typed; empty lines are not kept', () => {
    const h = new History(3);
    for (const line of ['look', '', 'i', 'stats', 'n']) h.add(line);
    assert.deepEqual(h.lines, ['i', 'stats', 'n'], 'the oldest line goes once the history is full');
    assert.equal(h.step(-1, 'draft'), 'n');
    assert.equal(h.step(-1, 'n'), 'stats');
    assert.equal(h.step(-1, 'stats'), 'i');
    assert.equal(h.step(-1, 'i'), null, 'nothing before the oldest line');
    assert.equal(h.step(1, 'i'), 'stats');
    assert.equal(h.step(1, 'stats'), 'n');
    assert.equal(h.step(1, 'n'), 'draft', 'back to the line being typed');
    assert.equal(h.step(1, 'draft'), null);
    h.add('look');
    assert.equal(h.step(-1, ''), 'look', 'a new line starts from the newest again');
});

test('lines reach the game in turn: waiting reads, lines entered early, reads smaller than a line', async () => {
    const echoed = [];
    const feed = new LineFeed((line) => echoed.push(line));
    const first = feed.read(100);
    assert.equal(feed.waiting, true);
    assert.equal(feed.enter('look'), true);
    assert.equal(text(await first), 'look\n');
    assert.deepEqual(echoed, ['look']);

    // Two lines entered before the game asks (a paste): each is shown when its read comes.
    assert.equal(feed.enter('1'), false);
    assert.equal(feed.enter('abc'), false);
    assert.deepEqual(echoed, ['look']);
    assert.equal(text(await feed.read(100)), '1\n');
    assert.deepEqual(echoed, ['look', '1']);
    // An ENTER wait reads one character; the rest of the line is ready without waiting.
    assert.equal(text(await feed.read(1)), 'a');
    assert.equal(feed.ready(), true);
    assert.equal(text(await feed.read(100)), 'bc\n');
    assert.equal(feed.ready(), false);
    assert.deepEqual(echoed, ['look', '1', 'abc']);

    // The end of the input: the waiting read gets nothing, and nothing is echoed.
    const last = feed.read(100);
    feed.end();
    assert.equal((await last).length, 0);
    assert.equal(feed.waiting, false);
    assert.deepEqual(echoed, ['look', '1', 'abc']);
});

test('the font fits 54 columns into the width, between 11 and 15 px', () => {
    const cases = [
        [374, 0.602, 11.5],   // 390 px less the padding, DejaVu Sans Mono
        [396, 0.602, 12.18],  // 412 px
        [304, 0.602, 11],     // 320 px: 11 px, and the widest boxes wrap
        [1200, 0.602, 15],
        [374, 0.5, 13.85],    // a narrower font fits a larger size
    ];
    for (const [width, ratio, size] of cases) assert.equal(fittingFontSize(width, ratio), size, `${width} px, ratio ${ratio}`);
});
