// The headless browser the page's tests and the benchmark drive: Debian's Chromium through
// puppeteer-core, which downloads no browser of its own.
import {spawnSync} from 'node:child_process';
import {mkdtempSync, rmSync, existsSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve, dirname} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
export const repo = resolve(here, '..', '..');

// The built page and the native reference tool: set by ctest or .ci/run, or found in the
// build directories the README names.
export const pagePath = resolve(process.env.THOUGHTSMITH_PAGE ?? join(repo, 'build-web', 'thoughtsmith.html'));
export const typedTool = resolve(process.env.THOUGHTSMITH_TYPED ?? join(repo, 'build', 'web', 'thoughtsmith_typed'));
export const chromiumPath = process.env.THOUGHTSMITH_CHROMIUM ?? '/usr/bin/chromium';

export async function launch({args: extra = []} = {}) {
    if (!existsSync(pagePath)) throw new Error(`no page at ${pagePath}: build it first (see README)`);
    const profile = mkdtempSync(join(tmpdir(), 'thoughtsmith-chromium-'));
    const args = [
        '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    ];
    // Chromium's sandbox refuses to start as root.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({
        executablePath: chromiumPath,
        headless: true,
        args,
        defaultViewport: {width: 1000, height: 760},
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        rmSync(profile, {recursive: true, force: true});
    };
    return browser;
}

// Opens the page in a new tab and records every failed request and console error.
export async function openPage(browser, {draws} = {}) {
    const page = await browser.newPage();
    const problems = [];
    page.on('console', (m) => {
        if (m.type() === 'error' || m.type() === 'warn' || m.type() === 'warning') problems.push(`console ${m.type()}: ${m.text()}`);
    });
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    page.on('requestfailed', (r) => problems.push(`failed request: ${r.url()}`));
    const requests = [];
    page.on('request', (r) => requests.push(r.url()));
    let url = pathToFileURL(pagePath).href;
    if (draws) url += planHash(draws);
    await page.goto(url, {waitUntil: 'load'});
    await idle(page);
    return {page, problems, requests};
}

// The page's test-only plan of the first game's draws, as its URL's fragment.
export const planHash = (draws) => `#draws=${draws.join(',')}`;

export async function reads(page) {
    return page.evaluate(() => window.thoughtsmith.reads);
}

// Waits until the game asks for more than `afterReads` lines, or is over.
export async function idle(page, afterReads = -1) {
    await page.evaluate((n) => window.thoughtsmith.idle(n), afterReads);
}

// The transcript element's text: what a terminal would show, lines entered included.
export async function transcript(page) {
    return page.evaluate(() => window.thoughtsmith.text());
}

// Every game on the page, as "Save transcript" saves it.
export async function everything(page) {
    return page.evaluate(() => window.thoughtsmith.file());
}

export async function gameState(page) {
    return page.evaluate(() => {
        const t = window.thoughtsmith;
        return {state: t.state, status: t.status, failure: t.failure, reads: t.reads, games: t.games};
    });
}

// Types one line key by key, presses ENTER and waits for the game's answer.
export async function typeLine(page, line) {
    const before = await reads(page);
    if (line !== '') await page.keyboard.type(line);
    await page.keyboard.press('Enter');
    await idle(page, before);
}

// Pastes text into the command field as the browser does: a paste event, whose default
// action (when the page lets it happen) inserts the text with its line breaks dropped.
export async function paste(page, text) {
    const before = await reads(page);
    await page.evaluate((t) => {
        const data = new DataTransfer();
        data.setData('text/plain', t);
        const field = document.getElementById('command');
        const event = new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true});
        if (field.dispatchEvent(event)) field.setRangeText(t.replace(/[\r\n]/g, ''), field.selectionStart, field.selectionEnd, 'end');
    }, text);
    if (/[\r\n]/.test(text)) await idle(page, before);
}

// The end of the input, as Ctrl-D on an empty line ends it at a console: the page binds no
// key to it (Ctrl-D is the browser's), so the tests end it through the page's test hook.
export async function endInput(page) {
    const before = await reads(page);
    if (!await page.evaluate(() => window.thoughtsmith.endInput())) throw new Error('the game is not waiting for a line');
    await idle(page, before);
}

// The native build's transcript of a session script as a typist sees it (thoughtsmith_typed),
// with the script's input, draws and status as the game's own script reader reads them.
export function reference(script) {
    if (!existsSync(typedTool)) {
        throw new Error(`no native reference tool at ${typedTool}: build it with the README's ` +
                        'native build (cmake --build build), or set THOUGHTSMITH_TYPED');
    }
    let path = script;
    let dir = null;
    if (script.includes('\n')) {
        dir = mkdtempSync(join(tmpdir(), 'thoughtsmith-script-'));
        path = join(dir, 'script.txt');
        writeFileSync(path, script);
    }
    const run = spawnSync(typedTool, [path], {encoding: 'utf8'});
    if (dir) rmSync(dir, {recursive: true, force: true});
    if (run.status !== 0) throw new Error(`thoughtsmith_typed ${path}: status ${run.status}: ${run.stderr}`);
    const ref = JSON.parse(run.stdout);
    ref.lines = ref.input.split('\n').slice(0, -1);
    return ref;
}

// Types a reference run's input line by line, key by key, each when the game asks for it;
// ends the input if the game still asks when the lines are used up, as the native run does.
export async function typeAll(page, ref) {
    for (const [n, line] of ref.lines.entries()) {
        if ((await gameState(page)).state === 'over') {
            throw new Error(`the game ended with ${ref.lines.length - n} line(s) untyped`);
        }
        await typeLine(page, line);
    }
    if ((await gameState(page)).state !== 'over') await endInput(page);
}

// WCAG's contrast ratio of two sRGB colours given as [r, g, b] in 0..255.
export function contrast(a, b) {
    const channel = (v) => {
        v /= 255;
        return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    };
    const luminance = ([r, g, b]) => 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
    const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (hi + 0.05) / (lo + 0.05);
}
