#include "app/run_program.h"
#include "hosts/web/browser/browser_file_store.h"
#include "hosts/web/browser/page_bridge.h"
#include "hosts/web/browser/web_host.h"

// The program on the page: runs once, from the page's load to its end (Q, QUIT PROGRAM, the error
// screen, or the tab closing), then tells the page how it ended.
int main() {
  int status = 0;
  {
    jk::WebHost host(jk::PaperSize::Letter);
    jk::BrowserFileStore files;
    status = jk::exitStatus(jk::runProgram(host, files));
  }
  jk::page::ended(status);
  return status;
}
