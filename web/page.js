// The page's side of the game: the transcript (the game's output, each prompt, and each line
// the player entered after it), the native command field after the last prompt, and the
// game's module (web_main.cpp), started again for each new game. Inlined before this code:
// `createThoughtsmith` (the game), WASM_GZIP (its WebAssembly, gzip'd, in base64) and the
// logic of logic.mjs.

const log = document.getElementById('transcript');
const field = document.getElementById('command');
const screenBox = document.getElementById('screen');
const over = document.getElementById('over');
const overText = document.getElementById('over-text');
const newGameButton = document.getElementById('new-game');

// What the test harness and the benchmark watch; nothing of it is stored.
const view = {
    state: 'starting',  // 'reading' (waits for a line), 'running' or 'over'
    reads: 0,           // reads that waited for the player, this game
    entered: 0,         // lines the player entered, this game
    games: 0,
    status: null,       // the last game's exit status
    failure: '',        // a planned draw that did not fit the game (tests only)
    firstPrompt: null,  // ms from the start of navigation to the first prompt on the page
    lastAnswer: null,   // ms from the last Enter to the next prompt on the page
    idle,
    newGame,
    text: () => log.textContent,
};
window.thoughtsmith = view;

// The WebAssembly, inflated and compiled once; each game instantiates it afresh.
const compiled = (async () => {
    const packed = atob(WASM_GZIP);
    const bytes = new Uint8Array(packed.length);
    for (let i = 0; i < packed.length; i++) bytes[i] = packed.charCodeAt(i);
    const inflated = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return WebAssembly.compile(await new Response(inflated).arrayBuffer());
})();

const history = new History();
let decode = outputDecoder();
let feed = null;
let enteredAt = 0;

// The transcript in turns: a reply with its prompt and the line that answers it. Only the
// last turn is inline, in one row with the field; the ones before are blocks, which the
// browser lays out once, however long the game goes on.
let turn = null;
let turnAnswered = false;
function append(text) {
    if (text === '') return;
    if (turn === null) {
        turn = document.createElement('span');
        turn.className = 'turn';
        log.appendChild(turn);
    }
    turn.appendChild(document.createTextNode(text));
}
function output(text) {
    if (turnAnswered && text !== '') {
        // The answered turn ends with a line break, so as a block it shows the same rows.
        turn.className = 'turn done';
        turn = null;
        turnAnswered = false;
    }
    append(text);
}
function echo(line) {
    append(line + '\n');
    turnAnswered = true;
}

// --- Layout: the font fits 54 columns into the width, the field fills the prompt's row,
// the newest line stays in view.

const probe = document.createElement('span');
probe.setAttribute('aria-hidden', 'true');
probe.style.cssText = 'position:absolute;visibility:hidden;white-space:pre;font-size:100px';
probe.textContent = 'M'.repeat(50);
screenBox.appendChild(probe);
const ratio = probe.getBoundingClientRect().width / 50 / 100;
probe.remove();
const root = document.documentElement.style;
root.setProperty('--ratio', String(ratio));

function fitFont() {
    const style = getComputedStyle(document.getElementById('column'));
    const width = Math.min(window.innerWidth, document.documentElement.clientWidth) -
                  parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    root.setProperty('--fs', `${fittingFontSize(width, ratio)}px`);
}

// The field takes the rest of the prompt's row, or a row of its own after a long prompt.
function placeField() {
    if (field.hidden) return;
    field.style.width = '0px';
    const box = screenBox.getBoundingClientRect();
    const rest = box.right - field.getBoundingClientRect().left - 1;
    const column = ratio * parseFloat(getComputedStyle(screenBox).fontSize);
    field.style.width = rest >= 12 * column ? `${Math.floor(rest)}px` : '100%';
}

// Pinned while the player reads the newest lines; scrolling back unpins until the next reply.
let pinned = true;
let lastSize = '';
const size = () => `${document.documentElement.scrollHeight}x${window.innerHeight}x${window.visualViewport?.height}`;
function atBottom() {
    const doc = document.documentElement;
    const shown = window.visualViewport ? window.visualViewport.height + window.visualViewport.offsetTop : window.innerHeight;
    return window.scrollY + shown >= doc.scrollHeight - 2;
}
function keepInView() {
    pinned = true;
    window.scrollTo(0, document.documentElement.scrollHeight);
    // With a phone's keyboard open the visual viewport is the smaller one.
    const target = view.state === 'over' ? over : field;
    const vv = window.visualViewport;
    if (vv && target.getBoundingClientRect().bottom > vv.offsetTop + vv.height) target.scrollIntoView({block: 'end'});
    lastSize = size();
}
window.addEventListener('scroll', () => {
    // A scroll that comes with a new height is the browser's, not the player's.
    const now = size();
    if (now !== lastSize) {
        lastSize = now;
        return;
    }
    pinned = atBottom();
}, {passive: true});
function relayout() {
    fitFont();
    placeField();
    if (pinned) keepInView();
}
window.addEventListener('resize', relayout);
window.visualViewport?.addEventListener('resize', relayout);
fitFont();

// --- The player's side.

function enter(line) {
    history.add(line);
    view.entered++;
    enteredAt = performance.now();
    if (feed.enter(line)) view.state = 'running';
}

function submit() {
    const line = field.value;
    field.value = '';
    enter(line);
}

function recall(delta) {
    const line = history.step(delta, field.value);
    if (line === null) return;
    field.value = line;
    field.setSelectionRange(line.length, line.length);
}

field.addEventListener('keydown', (e) => {
    if (e.isComposing || view.state === 'over') return;
    const plain = !e.ctrlKey && !e.metaKey && !e.altKey;
    if (e.key === 'Enter' && plain) {
        // No default action either: the game may end within this key, and its New game
        // button must not take the same Enter.
        e.preventDefault();
        submit();
    } else if ((e.key === 'ArrowUp' || e.key === 'ArrowDown') && plain && !e.shiftKey) {
        e.preventDefault();
        recall(e.key === 'ArrowUp' ? -1 : 1);
    } else if ((e.key === 'PageUp' || e.key === 'PageDown') && plain) {
        e.preventDefault();
        window.scrollBy(0, (e.key === 'PageUp' ? -0.85 : 0.85) * (window.visualViewport?.height ?? window.innerHeight));
    } else if (e.key === 'd' && e.ctrlKey && !e.metaKey && !e.altKey && field.value === '' && feed.waiting) {
        // Ctrl-D on an empty line ends the input, as at a console; nothing is echoed.
        e.preventDefault();
        feed.end();
        view.state = 'running';
    }
});

// Where a phone's keyboard sends its Enter without a key event, the field's form is
// submitted instead.
document.getElementById('entry').addEventListener('submit', (e) => {
    e.preventDefault();
    if (view.state !== 'over') submit();
});

// A paste of several lines enters them one by one: the first completes the line being
// typed, the text after the last line break stays in the field.
field.addEventListener('paste', (e) => {
    const text = e.clipboardData?.getData('text/plain') ?? '';
    const lines = splitPaste(text);
    if (lines.length < 2 || view.state === 'over') return;
    e.preventDefault();
    const value = field.value;
    const start = field.selectionStart ?? value.length;
    const end = field.selectionEnd ?? value.length;
    const last = lines.pop();
    field.value = '';
    lines.forEach((line, i) => enter(i === 0 ? value.slice(0, start) + line + value.slice(end) : line));
    field.value = last;
});

// A click or tap that selects nothing puts the focus in the field.
document.addEventListener('click', (e) => {
    if (view.state === 'over' || e.target.closest('button, input, a')) return;
    const selection = window.getSelection();
    if (selection && !selection.isCollapsed) return;
    field.focus({preventScroll: true});
});

document.addEventListener('keydown', (e) => {
    if (view.state === 'over' && (e.key === 'n' || e.key === 'N') && !e.ctrlKey && !e.metaKey && !e.altKey) {
        e.preventDefault();
        newGame();
    }
});

// A game in progress asks before the page goes; a game not begun or over does not.
window.addEventListener('beforeunload', (e) => {
    if (view.state === 'over' || view.entered === 0) return;
    e.preventDefault();
    e.returnValue = '';
});

// --- The game's side.

let idleWaiters = [];
function wakeIdle() {
    const waiters = idleWaiters;
    idleWaiters = [];
    waiters.forEach((w) => w());
}

// Resolves when the game waits for a line with more than `afterReads` reads behind it, or
// is over.
function idle(afterReads = -1) {
    return new Promise((resolve) => {
        const check = () => {
            if (view.state === 'over' || (view.state === 'reading' && view.reads > afterReads)) resolve();
            else idleWaiters.push(check);
        };
        check();
    });
}

function waitForPlayer() {
    view.state = 'reading';
    view.reads++;
    placeField();
    keepInView();
    const now = performance.now();
    if (view.firstPrompt === null) view.firstPrompt = now;
    else view.lastAnswer = now - enteredAt;
    wakeIdle();
}

// The binding's calls, one set per game; a game's late calls after a new one began are dropped.
function pageFor(game) {
    const current = () => game === view.games;
    return {
        write(bytes) {
            if (current()) output(decode(bytes));
        },
        setPrompt(prompt) {
            if (current()) output(prompt);
        },
        ready() {
            return feed.ready();
        },
        read(size) {
            const bytes = feed.read(size);
            if (feed.waiting && current()) waitForPlayer();
            return bytes;
        },
        ended(exitStatus, failure) {
            if (!current()) return;
            view.status = exitStatus;
            view.failure = failure;
            view.state = 'over';
            field.hidden = true;
            field.value = '';
            // Shown first, then filled, so that a screen reader announces it.
            over.hidden = false;
            overText.textContent = '';
            const said = document.createElement('span');
            said.className = 'said';
            said.textContent = 'The game is over. Press N or the button for a new game.';
            overText.appendChild(said);
            if (failure) {
                const failed = document.createElement('span');
                failed.className = 'failure';
                failed.textContent = ` Test failure: ${failure}`;
                overText.appendChild(failed);
            }
            newGameButton.focus({preventScroll: true});
            keepInView();
            wakeIdle();
        },
    };
}

// Draws planned by a test, `#draws=2,1,4` (an empty list plans none): the first game only.
function plannedDraws() {
    const m = /^#draws=([-0-9,]*)$/.exec(location.hash);
    return m ? ['--draws', m[1]] : [];
}

function start() {
    view.games++;
    view.state = 'starting';
    view.reads = 0;
    view.entered = 0;
    view.status = null;
    view.failure = '';
    decode = outputDecoder();
    feed = new LineFeed(echo);
    history.restart();
    createThoughtsmith({
        page: pageFor(view.games),
        arguments: view.games === 1 ? plannedDraws() : [],
        print: (text) => console.log(text),
        printErr: (text) => console.error(text),
        instantiateWasm(imports, receive) {
            compiled.then((module) => WebAssembly.instantiate(module, imports))
                .then((instance) => receive(instance, null))
                .catch((e) => console.error(`the game could not start: ${e}`));
            return {};
        },
    });
}

function newGame() {
    if (view.state !== 'over') return;
    over.hidden = true;
    log.textContent = '';
    turn = null;
    turnAnswered = false;
    field.hidden = false;
    field.focus();
    start();
}

newGameButton.addEventListener('click', newGame);
field.focus();
start();
