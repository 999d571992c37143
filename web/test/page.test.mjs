// The page itself: opened from disk it asks for nothing and keeps only the game in progress
// for its tab; its
// accessibility contract; phones with touch; leaving while a game is on; both colour
// schemes; reduced motion.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {statSync, mkdtempSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {openPage, pagePath, planHash, typeLine, transcript, idle, gameState, endInput, contrast} from './browser.mjs';
import {sharedBrowser} from './shared_browser.mjs';
import {plans, plan} from './plans.mjs';

const browser = sharedBrowser();

const url = pathToFileURL(pagePath).href;
const focusedField = (page) => page.evaluate(() => document.activeElement === document.getElementById('command'));

test('opened from file:// it loads nothing else and shows the title menu at the prompt', async () => {
    const {page, problems, requests} = await openPage(browser);
    assert.deepEqual(problems, []);
    assert.deepEqual(requests.filter((r) => r !== url), []);
    const lines = (await transcript(page)).split('\n');
    assert.ok(lines.includes('| Thoughtsmith Demo (Version 1.06) |'));
    assert.deepEqual(lines.slice(-5), [' 1. Play the game ', ' 2. Read the tutorial ', ' 3. Quit ', '----------------------', '> ']);
    assert.equal((await gameState(page)).state, 'reading');
    await page.close();
});

test('accessibility: heading, language and title; one log; a labelled field with the focus', async () => {
    const {page, problems} = await openPage(browser);
    const page_ = await page.evaluate(() => ({
        lang: document.documentElement.lang,
        title: document.title,
        h1: [...document.querySelectorAll('h1')].map((h) => h.textContent),
        logs: document.querySelectorAll('[role="log"]').length,
        fieldInLiveRegion: document.getElementById('command').closest('[role="log"], [role="status"], [aria-live]') !== null,
        field: Object.fromEntries(['type', 'autocorrect', 'autocapitalize', 'spellcheck', 'enterkeyhint', 'autocomplete']
            .map((a) => [a, document.getElementById('command').getAttribute(a)])),
    }));
    assert.deepEqual(page_, {
        lang: 'en', title: 'thoughtsmith', h1: ['thoughtsmith'], logs: 1, fieldInLiveRegion: false,
        field: {type: 'text', autocorrect: 'off', autocapitalize: 'none', spellcheck: 'false', enterkeyhint: 'send', autocomplete: 'off'},
    });
    const tree = await page.accessibility.snapshot({interestingOnly: false});
    const nodes = [];
    const walk = (n) => {
        nodes.push(n);
        (n.children ?? []).forEach(walk);
    };
    walk(tree);
    assert.equal(nodes.filter((n) => n.role === 'log').length, 1);
    const fields = nodes.filter((n) => n.role === 'textbox');
    assert.deepEqual(fields.map((n) => [n.name, n.focused]), [['Command', true]]);
    assert.equal(await focusedField(page), true);
    assert.deepEqual(problems, []);
    await page.close();
});

test('typing changes nothing in a live region until Enter', async () => {
    const {page, problems} = await openPage(browser);
    await typeLine(page, '1');
    await page.evaluate(() => {
        window.liveChanges = [];
        new MutationObserver((records) => {
            for (const r of records) {
                const at = r.target.nodeType === 1 ? r.target : r.target.parentElement;
                if (at.closest('[role="log"], [role="status"], [aria-live]')) window.liveChanges.push(r.type);
            }
        }).observe(document.body, {subtree: true, childList: true, characterData: true, attributes: true});
    });
    await page.keyboard.type('stats at once');
    for (const key of ['ArrowLeft', 'Backspace', 'Home', 'End', 'ArrowUp', 'ArrowDown']) await page.keyboard.press(key);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
    assert.deepEqual(await page.evaluate(() => window.liveChanges), []);
    await page.keyboard.press('Enter');
    await idle(page, 2);
    assert.ok((await page.evaluate(() => window.liveChanges)).length > 0, 'the answer does reach the log');
    assert.deepEqual(problems, []);
    await page.close();
});

test('a click that selects nothing focuses the field; a selection stays for copying', async () => {
    const {page, problems} = await openPage(browser);
    await page.evaluate(() => document.getElementById('command').blur());
    await page.click('header p');
    assert.equal(await focusedField(page), true);
    const box = await page.$eval('#screen', (e) => {
        const r = e.getBoundingClientRect();
        return {x: r.x, y: r.y};
    });
    await page.mouse.move(box.x + 2, box.y + 30);
    await page.mouse.down();
    await page.mouse.move(box.x + 200, box.y + 80, {steps: 5});
    await page.mouse.up();
    const after = await page.evaluate(() => ({selected: window.getSelection().toString(), field: document.activeElement.id}));
    assert.ok(after.selected.length > 10, `selected ${JSON.stringify(after.selected)}`);
    assert.notEqual(after.field, 'command');
    assert.deepEqual(problems, []);
    await page.close();
});

test('playing keeps only this tab\'s game, its lines and draws: no cookies, no local storage, no databases', async () => {
    const {page, problems} = await openPage(browser, {draws: plan(plans.noMonster)});
    for (const line of ['1', '1', 'cast unlock', 'open door', 'n', 'open door', 'n', 'look', 'i']) await typeLine(page, line);
    const stored = await page.evaluate(async () => ({
        cookie: document.cookie,
        local: localStorage.length,
        session: Object.keys(sessionStorage),
        kept: JSON.parse(sessionStorage.getItem(sessionStorage.key(0))),
        databases: (await indexedDB.databases()).length,
        caches: (await caches.keys()).length,
    }));
    assert.match(stored.kept.build, /^[0-9a-f]{16}$/);
    delete stored.kept.build;
    assert.deepEqual(stored, {
        cookie: '', local: 0, session: ['thoughtsmith.game'], databases: 0, caches: 0,
        // No game text: the lines entered and the values drawn.
        kept: {lines: ['1', '1', 'cast unlock', 'open door', 'n', 'open door', 'n', 'look', 'i'], draws: plans.noMonster},
    });
    assert.deepEqual(problems, []);
    await page.close();
});

// The page's layout as the player sees it: whether anything lies outside the window, each
// line's rows, and where the field and the last line are.
async function geometry(page) {
    return page.evaluate(() => {
        const vv = window.visualViewport;
        const width = window.innerWidth;
        const outside = [...document.querySelectorAll('body *')]
            .filter((e) => e.getClientRects().length > 0 && e.id !== 'probe')
            .filter((e) => {
                const r = e.getBoundingClientRect();
                return r.left < -0.5 || r.right > width + 0.5;
            })
            .map((e) => e.id || e.tagName);
        // Every line of the transcript as a range over its text nodes: its rows on screen.
        const log = document.getElementById('transcript');
        const nodes = [];
        for (const walker = document.createTreeWalker(log, NodeFilter.SHOW_TEXT); walker.nextNode();) nodes.push(walker.currentNode);
        const lines = [];
        let start = null;
        let text = '';
        let softBefore = false;
        const range = document.createRange();
        const close = (node, offset) => {
            const soft = node.parentElement.parentElement?.classList.contains('soft') ?? false;
            range.setStart(start.node, start.offset);
            range.setEnd(node, offset);
            const tops = new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top)));
            const rects = [...range.getClientRects()];
            // In a paragraph reflowed on a narrow screen: a line break drawn as a space before
            // or after it.
            const reflowed = (soft || softBefore) && document.getElementById('screen').classList.contains('reflow');
            lines.push({text, rows: tops.size, reflowed, right: Math.max(0, ...rects.map((r) => r.right)),
                        bottom: Math.max(0, ...rects.map((r) => r.bottom))});
            softBefore = soft;
        };
        for (const node of nodes) {
            for (let i = 0; i <= node.length; i++) {
                if (start === null && i < node.length) {
                    start = {node, offset: i};
                    text = '';
                }
                if (i === node.length) break;
                if (node.data[i] === '\n') {
                    close(node, i);
                    start = null;
                } else {
                    text += node.data[i];
                }
            }
        }
        const last = nodes[nodes.length - 1];
        if (start !== null) close(last, last.length);
        const field = document.getElementById('command').getBoundingClientRect();
        return {
            width, height: vv.height, scrollWidth: document.documentElement.scrollWidth, scrollX: window.scrollX,
            fontSize: parseFloat(getComputedStyle(document.getElementById('screen')).fontSize),
            outside, lines: lines.filter((l) => l.text !== ''),
            field: {top: field.top, bottom: field.bottom, left: field.left, right: field.right},
        };
    });
}

// A finger's drag from one point to another, as a phone's touch screen reports it.
async function drag(page, [x0, y0], [x1, y1]) {
    await page.touchscreen.touchStart(x0, y0);
    const steps = 25;
    for (let i = 1; i <= steps; i++) await page.touchscreen.touchMove(x0 + ((x1 - x0) * i) / steps, y0 + ((y1 - y0) * i) / steps);
    await page.touchscreen.touchEnd();
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 50))));
}

// Some page before the game's, for a swipe back to go to.
const earlier = join(mkdtempSync(join(tmpdir(), 'thoughtsmith-earlier-')), 'earlier.html');
writeFileSync(earlier, '<!DOCTYPE html><title>earlier</title><p>The page before.</p>');

for (const [width, height] of [[390, 844], [412, 915]]) {
    test(`a phone, ${width}x${height} with touch: a tap, a few commands, everything on screen`, async () => {
        const page = await browser.newPage();
        await page.setViewport({width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 3});
        const problems = [];
        page.on('pageerror', (e) => problems.push(e.message));
        await page.goto(pathToFileURL(earlier).href);
        await page.goto(url + planHash(plans.monster('acolyte')), {waitUntil: 'load'});
        await idle(page);
        await page.evaluate(() => document.getElementById('command').blur());
        await page.tap('#screen');
        assert.equal(await focusedField(page), true, 'a tap on the text focuses the field');
        for (const line of ['1', '1', 'stats', 'cast unlock', 'open door', 'n', 'look', 'open door', 'n']) await typeLine(page, line);
        const text = await transcript(page);
        assert.match(text, /Thessalnie's Character Stats/);
        assert.match(text, / Thessaline {12}\| Oruvane Acolyte/);

        const g = await geometry(page);
        assert.deepEqual(g.outside, [], 'nothing lies outside the window');
        assert.ok(g.scrollWidth <= g.width, `no sideways scrolling (${g.scrollWidth} > ${g.width})`);
        assert.ok(g.fontSize >= 11, `font ${g.fontSize} px`);
        const wrapped = g.lines.filter((l) => !l.reflowed && l.text.length <= 54 && l.rows !== 1);
        assert.deepEqual(wrapped.map((l) => l.text), [], 'every line of 54 columns or fewer outside prose (the boxes) on one row');
        assert.ok(g.lines.some((l) => l.reflowed), 'the prose is reflowed');
        assert.ok(g.lines.every((l) => l.right <= g.width + 0.5), 'every line within the width');
        assert.ok(g.field.top >= 0 && g.field.bottom <= g.height, `the field in view (${g.field.top}..${g.field.bottom} of ${g.height})`);
        assert.ok(g.field.right - g.field.left >= 100, 'the field has room to type in');
        const lastLine = g.lines[g.lines.length - 1];
        assert.ok(lastLine.bottom <= g.height && lastLine.bottom > 0, 'the last line in view');

        // A finger drag downwards scrolls back; the next reply brings the newest line back.
        const before = await page.evaluate(() => window.scrollY);
        assert.ok(before > 300, `the transcript is longer than the screen (scrolled to ${before})`);
        await drag(page, [width / 2, height / 3], [width / 2, height / 3 + 300]);
        const back = await page.evaluate(() => window.scrollY);
        assert.ok(back < before - 100, `scrolled back from ${before} to ${back}`);
        // A sideways swipe from the edge does not go back to the page before.
        await drag(page, [5, height / 2], [width - 10, height / 2]);
        await new Promise((r) => setTimeout(r, 1000));
        assert.deepEqual(await page.evaluate(() => [window.scrollX, location.href]), [0, url + planHash(plans.monster('acolyte'))]);
        await page.tap('#screen');
        await typeLine(page, '1');
        const again = await geometry(page);
        assert.ok(again.field.top >= 0 && again.field.bottom <= again.height, 'the field back in view after the reply');

        // Zooming stays the player's: two fingers spread apart zoom in.
        const cdp = await page.createCDPSession();
        const fingers = (d) => [{x: width / 2 - d, y: height / 2, id: 0}, {x: width / 2 + d, y: height / 2, id: 1}];
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: fingers(20)});
        for (let d = 30; d <= 120; d += 10) await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: fingers(d)});
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
        await page.waitForFunction(() => window.visualViewport.scale > 1.5, {timeout: 5000});
        assert.deepEqual(problems, []);
        await page.close();
    });
}

test('the width: from 320 px up nothing lies outside, and 54 columns fit where 11 px allow', async () => {
    const page = await browser.newPage();
    await page.goto(url, {waitUntil: 'load'});
    await idle(page);
    for (const line of ['1', '1', 'stats']) await typeLine(page, line);
    // 640x400 is a 1280x800 window zoomed to 200 %.
    for (const [width, height] of [[320, 640], [360, 700], [600, 400], [640, 400], [1280, 800]]) {
        await page.setViewport({width, height});
        await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
        const g = await geometry(page);
        assert.deepEqual(g.outside, [], `${width}: nothing outside`);
        assert.ok(g.scrollWidth <= width, `${width}: no sideways scrolling`);
        assert.ok(g.fontSize >= 11 && g.fontSize <= 16, `${width}: font ${g.fontSize} (the default 16 px at most)`);
        const column = await page.evaluate(() => {
            const s = document.getElementById('screen');
            const probe = document.createElement('span');
            probe.textContent = 'M'.repeat(54);
            probe.style.whiteSpace = 'pre';
            s.appendChild(probe);
            const w = probe.getBoundingClientRect().width;
            probe.remove();
            return {box: s.getBoundingClientRect().width, w54: w};
        });
        if (g.fontSize > 11) assert.ok(column.w54 <= column.box, `${width}: 54 columns fit`);
        assert.ok(g.field.bottom <= g.height, `${width}: the field in view`);
    }
    await page.close();
});

test('leaving asks while a game is in progress, not before it begins nor after it ends', async () => {
    const page = await browser.newPage();
    const dialogs = [];
    page.on('dialog', async (d) => {
        dialogs.push(d.type());
        await d.accept();
    });
    await page.goto(url + planHash(plans.none), {waitUntil: 'load'});
    await idle(page);
    await page.click('#screen');
    await page.reload({waitUntil: 'load'});
    await idle(page);
    assert.deepEqual(dialogs, [], 'the title menu untouched: nothing to lose');
    await typeLine(page, '1');
    await page.reload({waitUntil: 'load'});
    await idle(page);
    assert.deepEqual(dialogs, ['beforeunload'], 'a game in progress asks');
    assert.match(await transcript(page), /Now choose your destiny > $/, 'and, reloaded, comes back');
    await endInput(page);
    assert.equal((await gameState(page)).state, 'over');
    await page.reload({waitUntil: 'load'});
    await idle(page);
    assert.deepEqual(dialogs, ['beforeunload'], 'a game over does not ask');
    await page.close();
});

// Every element showing text of its own, with its colour and the background it stands on.
async function colours(page) {
    return page.evaluate(() => {
        const background = (el) => {
            for (let e = el; e; e = e.parentElement) {
                const c = getComputedStyle(e).backgroundColor;
                if (c !== 'transparent' && !/rgba\(.*,\s*0\)$/.test(c)) return c;
            }
            return 'rgb(255, 255, 255)';
        };
        return [...document.querySelectorAll('body *')]
            .filter((e) => e.getClientRects().length > 0)
            .filter((e) => e.matches('input, button') || [...e.childNodes].some((n) => n.nodeType === 3 && n.data.trim()))
            .map((e) => ({what: e.id || e.className || e.tagName, color: getComputedStyle(e).color, background: background(e)}));
    });
}
const rgb = (c) => c.match(/[\d.]+/g).slice(0, 3).map(Number);

for (const scheme of ['dark', 'light']) {
    test(`every text at least 4.5:1 against its background, ${scheme} scheme`, async () => {
        const page = await browser.newPage();
        await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
        await page.goto(url + planHash(plans.neverDrawn), {waitUntil: 'load'});
        await idle(page);
        await page.keyboard.type('3');
        const seen = await colours(page);
        await page.keyboard.press('Enter');
        await idle(page, 1);
        await typeLine(page, '');
        assert.equal((await gameState(page)).state, 'over');
        seen.push(...await colours(page));
        const whats = new Set(seen.map((s) => s.what));
        for (const what of ['H1', 'keys', 'turn', 'command', 'said', 'failure', 'new-game', 'save', 'larger']) {
            assert.ok(whats.has(what) || [...whats].some((w) => w.includes(what)), `${what} measured (${[...whats]})`);
        }
        const low = seen.map((s) => ({...s, ratio: contrast(rgb(s.color), rgb(s.background))})).filter((s) => s.ratio < 4.5);
        assert.deepEqual(low, []);
        const bg = rgb(seen[0].background);
        assert.equal(bg.reduce((a, b) => a + b) < 3 * 128, scheme === 'dark', `the ${scheme} scheme's background ${bg}`);
        await page.close();
    });
}

test('reduced motion: nothing animates, the caret stays lit', async () => {
    for (const [motion, caret] of [['reduce', 'manual'], ['no-preference', 'auto']]) {
        const page = await browser.newPage();
        await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: motion}]);
        await page.goto(url, {waitUntil: 'load'});
        await idle(page);
        await typeLine(page, '1');
        const seen = await page.evaluate(() => ({
            caret: getComputedStyle(document.getElementById('command')).caretAnimation,
            animations: document.getAnimations().length,
            animated: [...document.querySelectorAll('*')].filter((e) => getComputedStyle(e).animationName !== 'none').length,
        }));
        assert.deepEqual(seen, {caret, animations: 0, animated: 0}, motion);
        await page.close();
    }
});

test('a screenshot mid-game, kept outside the repository', async () => {
    const {page, problems} = await openPage(browser, {draws: plans.noMonster});
    for (const line of ['1', '1', 'cast unlock', 'open door', 'n', 'search floor', 'open door', 'n', 'cast translate', 'read sign']) {
        await typeLine(page, line);
    }
    await page.keyboard.type('s');
    const path = process.env.THOUGHTSMITH_SCREENSHOT ?? join(tmpdir(), 'thoughtsmith-web.png');
    await page.screenshot({path});
    assert.ok(statSync(path).size > 10000, `${path} holds a picture`);
    assert.match(await transcript(page), /It says 'LIBRARY'\.\n\n> $/);
    assert.equal(await page.$eval('#command', (f) => f.value), 's');
    assert.deepEqual(problems, []);
    console.log(`screenshot: ${path}`);
    await page.close();
});
