// Builds the one self-contained page: the template with the game's module, its WebAssembly
// gzip'd in base64 (the page inflates it with the browser's DecompressionStream), the
// page's logic and its script inlined, and an id of the build.
//   node assemble.mjs TEMPLATE LOGIC_JS PAGE_JS GAME_JS GAME_WASM OUT
import {readFileSync, writeFileSync} from 'node:fs';
import {gzipSync, constants} from 'node:zlib';
import {createHash} from 'node:crypto';

const [template, logicJs, pageJs, gameJs, gameWasm, out] = process.argv.slice(2);
if (!out) {
    console.error('usage: node assemble.mjs TEMPLATE LOGIC_JS PAGE_JS GAME_JS GAME_WASM OUT');
    process.exit(2);
}
const read = (path) => readFileSync(path, 'utf8');
const fail = (why) => {
    console.error(`assemble.mjs: ${why}`);
    process.exit(1);
};

const game = read(gameJs).replace(/\n\/\/# sourceMappingURL=\S+\s*$/, '\n');
// The logic module's exports become the page script's own names.
const logic = read(logicJs).replace(/^export /gm, '');
if (/^\s*(import|export)\b/m.test(logic)) fail(`${logicJs} must import nothing and export only declarations`);
const wasmBytes = readFileSync(gameWasm);
const wasm = gzipSync(wasmBytes, {level: constants.Z_BEST_COMPRESSION}).toString('base64');
const script = read(pageJs);

// Inlined text must not close its element early.
const inline = (text, what) => {
    if (text.toLowerCase().includes('</script')) fail(`${what} contains </script`);
    return text;
};
// The build's id: a game kept by another build of the page is not replayed by this one.
const build = createHash('sha256').update(game).update(wasmBytes).update(logic).update(script).digest('hex').slice(0, 16);
const parts = {
    '/*@BUILD@*/': build,
    '/*@GAME_JS@*/': inline(game, gameJs),
    '/*@WASM_GZIP@*/': wasm,
    '/*@LOGIC_JS@*/': inline(logic, logicJs),
    '/*@PAGE_JS@*/': inline(script, pageJs),
};
let page = read(template);
for (const [marker, text] of Object.entries(parts)) {
    const at = page.indexOf(marker);
    if (at < 0 || page.indexOf(marker, at + 1) >= 0) fail(`${template} must hold ${marker} once`);
    page = page.slice(0, at) + text + page.slice(at + marker.length);
}
writeFileSync(out, page);
console.log(`${out}: ${page.length} bytes (the WebAssembly ${wasm.length} of them)`);
