// The browser edition's benchmark (not a test): the page's size, the time from opening it
// to the first prompt in headless Chromium, and the time from ENTER to the next prompt over
// a few hundred commands.
//   node bench.mjs [OPENINGS] [COMMANDS]      (defaults 10 and 300)
// The page is build-web/thoughtsmith.html, or THOUGHTSMITH_PAGE.
import {statSync} from 'node:fs';
import {pathToFileURL} from 'node:url';
import {launch, pagePath, idle, reads, typeLine} from './test/browser.mjs';

const openings = Number(process.argv[2] ?? 10);
const commands = Number(process.argv[3] ?? 300);

const median = (xs) => {
    const s = [...xs].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];
const ms = (x) => `${x.toFixed(1)} ms`;

const browser = await launch();
try {
    const url = pathToFileURL(pagePath).href;
    console.log(`page: ${pagePath}: ${statSync(pagePath).size} bytes`);

    // Opening: a new tab each time, timed by the page (from the start of navigation to the
    // prompt in the terminal's buffer) and from here (goto to the game waiting).
    const inPage = [];
    const outside = [];
    for (let i = 0; i < openings; i++) {
        const page = await browser.newPage();
        const start = performance.now();
        await page.goto(url, {waitUntil: 'load'});
        await idle(page);
        outside.push(performance.now() - start);
        await page.evaluate(() => window.thoughtsmith.idle());
        inPage.push(await page.evaluate(() => window.thoughtsmith.firstPrompt));
        await page.close();
    }
    console.log(`first prompt, ${openings} openings: median ${ms(median(inPage))} from navigation start ` +
                `(min ${ms(Math.min(...inPage))}, max ${ms(Math.max(...inPage))}); ` +
                `median ${ms(median(outside))} as the driver sees it`);

    // Commands in the dungeon cell, which draw nothing: ENTER to the next prompt, timed by
    // the page (the key handled to the game's prompt handed over, and to the prompt in the
    // terminal's buffer, which xterm.js fills in its own time) and from here (the key sent
    // to the game waiting again, one round trip of the driver included).
    const page = await browser.newPage();
    await page.goto(url, {waitUntil: 'load'});
    await idle(page);
    await typeLine(page, '1');
    await typeLine(page, '1');
    const cycle = ['look', 'i', 'stats', 'look floor', 'spells', 'look door'];
    const answer = [];
    const roundTrip = [];
    const game = [];
    for (let i = 0; i < commands; i++) {
        await page.keyboard.type(cycle[i % cycle.length]);
        const before = await reads(page);
        const start = performance.now();
        await page.keyboard.press('Enter');
        await idle(page, before);
        roundTrip.push(performance.now() - start);
        const [inTerminal, inGame] = await page.evaluate(() => [window.thoughtsmith.lastAnswer, window.thoughtsmith.lastGame]);
        answer.push(inTerminal);
        game.push(inGame);
    }
    const lines = await page.evaluate(() => window.thoughtsmith.terminal.buffer.active.length);
    console.log(`ENTER to the next prompt, ${commands} commands (${lines} lines on the terminal):`);
    console.log(`  handed to the terminal by the game: median ${ms(median(game))}, ` +
                `95th percentile ${ms(percentile(game, 0.95))}`);
    console.log(`  in the terminal's buffer: median ${ms(median(answer))}, ` +
                `95th percentile ${ms(percentile(answer, 0.95))}`);
    console.log(`  as the driver sees it (one round trip included): median ${ms(median(roundTrip))}`);
    await page.close();
} finally {
    await browser.close();
}
