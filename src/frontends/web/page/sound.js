// The beep: a square tone through the page's audio. The page may sound only after the user's
// first key or click; a beep before that is silent.
import { tell } from './observe.js';

const BeepHz = 800;
const BeepSeconds = 0.247;

let audio = null;
let beepsEndAt = 0;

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
}
window.addEventListener('keydown', startAudio, true);
window.addEventListener('pointerdown', startAudio, true);

// Sounds one beep after those still sounding.
export function beep() {
  if (!audio || audio.state !== 'running') return tell('beep', { sounded: false });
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
  tell('beep', { sounded: true });
}
