// The browser edition's benchmark (not a test): the page's size raw and gzip'd, the time
// from opening it to the first prompt in headless Chromium, the time from Enter to the next
// prompt over a few hundred commands, what a key costs while a command is typed, and the
// time a reload takes to bring back a kept game of 1,000 commands.
//   node bench.mjs [OPENINGS] [COMMANDS] [KEYS]      (defaults 15, 300 and 400)
// The page is build-web/thoughtsmith.html, or THOUGHTSMITH_PAGE.
import {readFileSync} from 'node:fs';
import {gzipSync, constants} from 'node:zlib';
import {pathToFileURL} from 'node:url';
import {launch, pagePath, idle, paste, reads, typeLine} from './test/browser.mjs';

const openings = Number(process.argv[2] ?? 15);
const commands = Number(process.argv[3] ?? 300);
const keys = Number(process.argv[4] ?? 400);

const median = (xs) => {
    const s = [...xs].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];
const ms = (x) => `${x.toFixed(2)} ms`;
const kb = (n) => `${(n / 1000).toFixed(1)} KB`;

const html = readFileSync(pagePath);
const wasm = /const WASM_GZIP = '([A-Za-z0-9+/=]*)'/.exec(html.toString('latin1'));
console.log(`page: ${pagePath}: ${kb(html.length)} raw, ${kb(gzipSync(html, {level: constants.Z_BEST_COMPRESSION}).length)} gzip -9` +
            (wasm ? ` (the gzip'd WebAssembly in base64: ${kb(wasm[1].length)}, ${kb(Buffer.from(wasm[1], 'base64').length)} as bytes)` : ''));

const browser = await launch();
try {
    const url = pathToFileURL(pagePath).href;

    // Opening: a new tab each time, timed by the page (from the start of navigation to the
    // first prompt on the page) and from here (goto to the game waiting).
    const inPage = [];
    const outside = [];
    for (let i = 0; i < openings; i++) {
        const page = await browser.newPage();
        const start = performance.now();
        await page.goto(url, {waitUntil: 'load'});
        await idle(page);
        outside.push(performance.now() - start);
        inPage.push(await page.evaluate(() => window.thoughtsmith.firstPrompt));
        await page.close();
    }
    console.log(`first prompt, ${openings} openings: median ${ms(median(inPage))} from the start of navigation ` +
                `(min ${ms(Math.min(...inPage))}, max ${ms(Math.max(...inPage))}); ` +
                `median ${ms(median(outside))} as the driver sees it`);

    // Commands in the dungeon cell, which draw nothing: Enter to the next prompt, timed by
    // the page (the key handled to the prompt in the transcript and the field placed after
    // it) and from here (the key sent to the game waiting again, a round trip included).
    const page = await browser.newPage();
    await page.goto(url, {waitUntil: 'load'});
    await idle(page);
    await typeLine(page, '1');
    await typeLine(page, '1');
    const cycle = ['look', 'i', 'stats', 'look floor', 'spells', 'look door'];
    const answer = [];
    const roundTrip = [];
    for (let i = 0; i < commands; i++) {
        await page.keyboard.type(cycle[i % cycle.length]);
        const before = await reads(page);
        const start = performance.now();
        await page.keyboard.press('Enter');
        await idle(page, before);
        roundTrip.push(performance.now() - start);
        answer.push(await page.evaluate(() => window.thoughtsmith.lastAnswer));
    }
    const lines = await page.evaluate(() => window.thoughtsmith.text().split('\n').length);
    console.log(`Enter to the next prompt, ${commands} commands (${lines} lines in the transcript): ` +
                `median ${ms(median(answer))}, 95th percentile ${ms(percentile(answer, 0.95))} in the page; ` +
                `median ${ms(median(roundTrip))} as the driver sees it`);

    // A key while typing, with that long transcript on the page: the browser's main-thread
    // time for it (Chromium's TaskDuration: the key's events, the field's edit, style,
    // layout and paint) and, of that, the time from keydown to the field's input handled.
    await page.evaluate(() => {
        window.keyTimes = [];
        let down = 0;
        const field = document.getElementById('command');
        window.addEventListener('keydown', () => { down = performance.now(); }, {capture: true});
        field.addEventListener('input', () => {
            field.getBoundingClientRect();  // the layout the next frame needs
            window.keyTimes.push(performance.now() - down);
        });
    });
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    const task = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
    const text = 'look at the very old wall ';
    const startTask = await task();
    for (let i = 0; i < keys; i++) {
        await page.keyboard.type(text[i % text.length]);
        if (i % 60 === 59) await page.$eval('#command', (f) => { f.value = ''; });
    }
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
    const perKey = ((await task()) - startTask) * 1000 / keys;
    const handled = await page.evaluate(() => window.keyTimes);
    console.log(`a key while typing, ${keys} keys: ${ms(perKey)} of main-thread time each (mean); ` +
                `keydown to input handled and laid out: median ${ms(median(handled))}, ` +
                `95th percentile ${ms(percentile(handled, 0.95))}`);
    await page.close();

    // Bringing a game back: 1,000 commands kept in the tab, replayed on a reload, from the
    // start of the replay to the game waiting at its last prompt with the page laid out.
    for (const viewport of [{width: 1280, height: 800}, {width: 390, height: 844, isMobile: true, hasTouch: true}]) {
        const tab = await browser.newPage();
        await tab.setViewport(viewport);
        tab.on('dialog', (d) => d.accept());
        await tab.goto(url, {waitUntil: 'load'});
        await idle(tab);
        await typeLine(tab, '1');
        await typeLine(tab, '1');
        await paste(tab, Array.from({length: 998}, (_, i) => cycle[i % cycle.length]).join('\n') + '\n');
        const times = [];
        for (let i = 0; i < 5; i++) {
            await tab.reload({waitUntil: 'load'});
            await idle(tab);
            times.push(await tab.evaluate(() => window.thoughtsmith.restored));
        }
        const kept = await tab.evaluate(() => sessionStorage.getItem('thoughtsmith.game').length);
        console.log(`a kept game of 1,000 commands brought back, ${viewport.width} px: median ${ms(median(times))} ` +
                    `(min ${ms(Math.min(...times))}, max ${ms(Math.max(...times))}) of 5 reloads; kept as ${kb(kept)}`);
        await tab.close();
    }
} finally {
    await browser.close();
}
