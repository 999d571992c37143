// The page's logic without a browser: output decoded across blocks, lines handed to the
// game's reads, the history, a paste split into lines, the fitted font size.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {outputDecoder, splitPaste, History, LineFeed, fittingFontSize, softBreaks, fieldName, readKept, transcriptFile,
        textSizeStep, DEFAULT_TEXT_SIZE} from '../logic.mjs';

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

test('the font fits 54 columns into the width, from 11 px up to the reader\'s size', () => {
    const cases = [
        [374, 0.602, 16, 11.5],   // 390 px less the padding, DejaVu Sans Mono
        [396, 0.602, 16, 12.18],  // 412 px
        [304, 0.602, 16, 11],     // 320 px: 11 px, and the widest boxes wrap
        [1200, 0.602, 16, 16],    // the reader's default size
        [1888, 0.602, 24, 24],    // a reader's 24 px, uncapped on a wide screen
        [374, 0.5, 16, 13.85],    // a narrower font fits a larger size
    ];
    for (const [width, ratio, max, size] of cases) assert.equal(fittingFontSize(width, ratio, max), size, `${width} px, ratio ${ratio}`);
});

test('the remembered text size: a step of the control, or the default', () => {
    for (const [stored, step] of [[null, DEFAULT_TEXT_SIZE], ['4', 4], ['0', 0], ['8', DEFAULT_TEXT_SIZE], ['1.5', DEFAULT_TEXT_SIZE], ['', DEFAULT_TEXT_SIZE], ['x', DEFAULT_TEXT_SIZE]]) {
        assert.equal(textSizeStep(stored), step, JSON.stringify(stored));
    }
});

// The line breaks softBreaks draws as spaces, shown as ' / ' in the joined text.
const joined = (text) => {
    const lines = text.split('\n');
    const soft = softBreaks(lines);
    return lines.map((l, i) => l + (i === lines.length - 1 ? '' : soft[i] ? ' / ' : '\n')).join('');
};

test('prose: the breaks inside a paragraph are soft; boxes, rules, menus, lists and headings stay', () => {
    const cases = [
        // A paragraph wrapped by the game, and the sentence that ends it.
        ['You are in a small, cramped prison cell that reeks of\nfilth and decay.  In the weak light that seeps in from\nthe corridor, you can make out the remains of a former\nprisoner lying on the floor.\nTo the north is the door to the cell, the only exit\nthat you can see.',
         'You are in a small, cramped prison cell that reeks of / filth and decay.  In the weak light that seeps in from / the corridor, you can make out the remains of a former / prisoner lying on the floor.\nTo the north is the door to the cell, the only exit / that you can see.'],
        // A room's name after the line that leads there is a heading.
        ['You leave the dungeon behind and ascend the stairs.\n2nd floor - north hallway\n\nYou stand in a stone corridor which runs from east to west,\nat the top of a flight of stairs leading down to the dungeon.',
         'You leave the dungeon behind and ascend the stairs.\n2nd floor - north hallway\n\nYou stand in a stone corridor which runs from east to west, / at the top of a flight of stairs leading down to the dungeon.'],
        // The battle table and a menu.
        ['-'.repeat(54) + '\n Thessaline            | Oruvane Acolyte\n' + '-'.repeat(54) + '\n LP : 35                  LP : 15\n\n1. Attack \n2. Cast a spell', null],
        // A box, a grid, a short list.
        ['-------------\n| 9 | 5 | 3 |\n-------------\nYou pick up the red potions.\nYou pick up the blue potion.', null],
        ['OVERVIEW:\nThoughtsmith is a text-based role-playing and adventure game. You play\nthe main character of the story.',
         'OVERVIEW:\nThoughtsmith is a text-based role-playing and adventure game. You play / the main character of the story.'],
    ];
    for (const [text, want] of cases) assert.equal(joined(text), want ?? text);
});

test('the tutorial\'s OVERVIEW paragraph is one paragraph', () => {
    const page = readFileSync(new URL('../../src/tutorial/tutorial_pages.cpp', import.meta.url), 'utf8');
    const start = page.indexOf('"OVERVIEW:",');
    const lines = [...page.slice(start, page.indexOf('"",', start)).matchAll(/"(.*)",/g)].map((m) => m[1]).slice(1);
    assert.equal(lines.length, 7);
    assert.deepEqual(softBreaks(lines), [true, true, true, true, true, true]);
});

test('the field\'s name: the prompt\'s question, Command at a bare mark, the last line at a wait', () => {
    const cases = [
        ['Now choose your destiny > ', '', 'Now choose your destiny'],
        ['Cast which spell > ', 'x', 'Cast which spell'],
        ['What is the missing number > ', '', 'What is the missing number'],
        ['> ', 'Dungeon cell', 'Command'],
        ['', 'Press ENTER to continue...', 'Press ENTER to continue...'],
        ['', '', 'Command'],
    ];
    for (const [prompt, last, name] of cases) assert.equal(fieldName(prompt, last), name, JSON.stringify(prompt));
});

test('a kept session reads back only whole and from this build', () => {
    const good = JSON.stringify({build: 'b1', lines: ['1', '', 'look'], draws: [1, 5, -2]});
    assert.deepEqual(readKept(good, 'b1'), {lines: ['1', '', 'look'], draws: [1, 5, -2]});
    const bad = [
        [good, 'b2', /another build/],
        ['{"build": "b1", "lines": [', 'b1', /damaged/],
        ['null', 'b1', /damaged/],
        ['{"build": "b1", "lines": "look", "draws": []}', 'b1', /damaged/],
        ['{"build": "b1", "lines": ["a\\nb"], "draws": []}', 'b1', /damaged/],
        ['{"build": "b1", "lines": [], "draws": [1.5]}', 'b1', /damaged/],
        ['{"build": "b1", "lines": [], "draws": [1e12]}', 'b1', /damaged/],
        ['{"build": "b1", "lines": []}', 'b1', /damaged/],
    ];
    for (const [text, build, why] of bad) assert.throws(() => readKept(text, build), why, text);
});

test('the saved file: each game whole, one blank line between two', () => {
    assert.equal(transcriptFile(['a\n> 3\n', '> 1\n', '> ']), 'a\n> 3\n\n> 1\n\n> ');
    // A game that ended at a prompt (its input ended) still gets its own line.
    assert.equal(transcriptFile(['> ', '> ']), '> \n\n> ');
    assert.equal(transcriptFile(['only']), 'only');
});
