// The README's pictures of the page: a desktop window and a phone in the middle of a
// battle, and the tutorial's prose reflowed on a phone.
//   node screenshots.mjs [OUT_DIR] [WIDTH...]   (default: doc/ at the top of the repository;
//                                                widths given: each of them, named web-W.png)
// The page is build-web/thoughtsmith.html, or THOUGHTSMITH_PAGE.
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {launch, pagePath, planHash, repo, idle, typeLine} from './test/browser.mjs';
import {plans, plan} from './test/plans.mjs';

const out = process.argv[2] ?? join(repo, 'doc');
const widths = process.argv.slice(3).map(Number);
// Into the hallway with planned draws: a monster comes, the battle table is drawn.
const battle = {
    draws: plan(plans.monster('acolyte'), plans.openingBlast(2)),
    lines: ['1', '1', 'cast unlock', 'open door', 'n', 'open door', 'n', '2'],
};
const tutorial = {draws: plans.none, lines: ['2', '1']};
const phone = {width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2};

const shots = widths.length > 0
    ? widths.map((width) => ({file: `web-${width}.png`, viewport: {width, height: width < 600 ? 800 : 900, isMobile: width < 600, hasTouch: width < 600},
                              scheme: 'dark', play: battle, typing: 'sense'}))
    : [
        {file: 'web-desktop.png', viewport: {width: 1280, height: 800}, scheme: 'dark', play: battle, typing: 'illuminate'},
        {file: 'web-phone.png', viewport: phone, scheme: 'light', play: battle, typing: 'sense'},
        {file: 'web-tutorial.png', viewport: phone, scheme: 'dark', play: tutorial, typing: ''},
    ];
const browser = await launch();
try {
    for (const shot of shots) {
        const page = await browser.newPage();
        await page.setViewport(shot.viewport);
        await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: shot.scheme}]);
        await page.goto(pathToFileURL(pagePath).href + planHash(shot.play.draws), {waitUntil: 'load'});
        await idle(page);
        for (const line of shot.play.lines) await typeLine(page, line);
        if (shot.typing) await page.keyboard.type(shot.typing);
        if (shot.play === tutorial) {
            // The page from the top of the OVERVIEW.
            await page.evaluate(() => {
                const at = [...document.querySelectorAll('#transcript .turn')].find((t) => t.textContent.includes('OVERVIEW &'));
                at.scrollIntoView({block: 'start'});
            });
        }
        const path = join(out, shot.file);
        await page.screenshot({path});
        console.log(`${path}: ${shot.viewport.width}x${shot.viewport.height}, ${shot.scheme}`);
        await page.close();
    }
} finally {
    await browser.close();
}
