// One headless browser for a test file: launched before its first test and closed after
// its last. The tests open their tabs through it (newPage, or openPage with it).
import {before, after} from 'node:test';
import {launch} from './browser.mjs';

export function sharedBrowser() {
    let browser;
    before(async () => {
        browser = await launch();
    });
    after(async () => {
        await browser?.close();
    });
    return {newPage: (...args) => browser.newPage(...args)};
}
