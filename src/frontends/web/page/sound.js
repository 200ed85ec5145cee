// The beep: a square tone through the page's audio. The page may sound only after the user's
// first key or click; a beep before that is silent. Between beeps the audio is suspended, so
// that a page at rest keeps no audio thread awake.
import { tell } from './observe.js';

const BeepHz = 800;
const BeepSeconds = 0.247;
// How long the audio stays running after the last beep ends.
const LingerMs = 200;

let audio = null;
let beepsEndAt = 0;
let restTimer = 0;

// Suspends the audio once every beep queued has sounded.
function restLater() {
  clearTimeout(restTimer);
  const left = Math.max(0, beepsEndAt - audio.currentTime) * 1000;
  restTimer = setTimeout(() => {
    if (audio.state === 'running' && audio.currentTime >= beepsEndAt) audio.suspend().catch(() => {});
  }, left + LingerMs);
}

function startAudio() {
  if (!audio) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      audio = new Context();
    } catch (e) {
      return;
    }
  }
  if (audio.state === 'suspended') audio.resume().catch(() => {});
  restLater();
}
window.addEventListener('keydown', startAudio, true);
window.addEventListener('pointerdown', startAudio, true);

function sound() {
  const start = Math.max(audio.currentTime, beepsEndAt);
  const tone = audio.createOscillator();
  const level = audio.createGain();
  tone.type = 'square';
  tone.frequency.value = BeepHz;
  level.gain.value = 0.15;
  tone.connect(level).connect(audio.destination);
  tone.start(start);
  tone.stop(start + BeepSeconds);
  beepsEndAt = start + BeepSeconds;
  restLater();
  tell('beep', { sounded: true });
}

// Sounds one beep after those still sounding.
export function beep() {
  if (!audio || audio.state === 'closed') return tell('beep', { sounded: false });
  if (audio.state === 'running') return sound();
  audio.resume().then(sound, () => tell('beep', { sounded: false }));
}
