// Builds the one self-contained page: the template with the terminal's styles, xterm.js,
// the game's module (WebAssembly inside) and the page's own script inlined.
//   node assemble.mjs TEMPLATE PAGE_JS GAME_JS XTERM_DIR OUT
import {readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const [template, pageJs, gameJs, xtermDir, out] = process.argv.slice(2);
if (!out) {
    console.error('usage: node assemble.mjs TEMPLATE PAGE_JS GAME_JS XTERM_DIR OUT');
    process.exit(2);
}
const read = (path) => readFileSync(path, 'utf8');
const fail = (why) => {
    console.error(`assemble.mjs: ${why}`);
    process.exit(1);
};

// The module build of xterm.js is the smaller one; its one export becomes a local name.
let xterm = read(join(xtermDir, 'lib', 'xterm.mjs')).replace(/\n\/\/# sourceMappingURL=\S+\s*$/, '\n');
const exported = /export\s*\{\s*([\w$]+)\s+as\s+Terminal\s*\}\s*;?\s*$/;
if (!exported.test(xterm)) fail('xterm.mjs does not end with its one export of Terminal');
xterm = xterm.replace(exported, 'const Terminal = $1;\n');
if (/\bimport\s*[\s{(*'"]/.test(xterm.slice(0, 2000))) fail('xterm.mjs imports other modules');

const game = read(gameJs).replace(/\n\/\/# sourceMappingURL=\S+\s*$/, '\n');
const css = read(join(xtermDir, 'css', 'xterm.css'));

// Inlined text must not close its element early.
const inline = (text, closing, what) => {
    if (text.toLowerCase().includes(closing)) fail(`${what} contains ${closing}`);
    return text;
};
const parts = {
    '/*@XTERM_CSS@*/': inline(css, '</style', 'xterm.css'),
    '/*@GAME_JS@*/': inline(game, '</script', gameJs),
    '/*@XTERM_JS@*/': inline(xterm, '</script', 'xterm.mjs'),
    '/*@PAGE_JS@*/': inline(read(pageJs), '</script', pageJs),
};
let page = read(template);
for (const [marker, text] of Object.entries(parts)) {
    const at = page.indexOf(marker);
    if (at < 0 || page.indexOf(marker, at + 1) >= 0) fail(`${template} must hold ${marker} once`);
    page = page.slice(0, at) + text + page.slice(at + marker.length);
}
writeFileSync(out, page);
console.log(`${out}: ${page.length} bytes`);
