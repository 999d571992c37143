// The README's pictures of the page: a desktop window and a phone, in the middle of a battle.
//   node screenshots.mjs [OUT_DIR]        (default: doc/ at the top of the repository)
// The page is build-web/thoughtsmith.html, or THOUGHTSMITH_PAGE.
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {launch, pagePath, repo, idle, typeLine} from './test/browser.mjs';

const out = process.argv[2] ?? join(repo, 'doc');
// Into the hallway with planned draws: a monster comes, the battle table is drawn.
const draws = [1, 5, 2];
const lines = ['1', '1', 'cast unlock', 'open door', 'n', 'open door', 'n', '2'];

const shots = [
    {file: 'web-desktop.png', viewport: {width: 1280, height: 800}, scheme: 'dark', typing: 'illuminate'},
    {file: 'web-phone.png', viewport: {width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2}, scheme: 'light', typing: 'unlock'},
];
const browser = await launch();
try {
    for (const shot of shots) {
        const page = await browser.newPage();
        await page.setViewport(shot.viewport);
        await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: shot.scheme}]);
        await page.goto(`${pathToFileURL(pagePath).href}#draws=${draws.join(',')}`, {waitUntil: 'load'});
        await idle(page);
        for (const line of lines) await typeLine(page, line);
        await page.keyboard.type(shot.typing);
        const path = join(out, shot.file);
        await page.screenshot({path});
        console.log(`${path}: ${shot.viewport.width}x${shot.viewport.height}, ${shot.scheme}`);
        await page.close();
    }
} finally {
    await browser.close();
}
