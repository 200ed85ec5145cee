// The status line beside the screen: one line for the user at a time.
const line = document.getElementById('status');

export function say(text) {
  line.textContent = text;
}

// Marks the line as the program's end (shown in another colour).
export function sayEnded(text) {
  line.classList.add('ended');
  say(text);
}
