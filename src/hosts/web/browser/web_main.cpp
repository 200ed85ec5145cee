#include "app/run_program.h"
#include "hosts/web/browser/page_bridge.h"
#include "hosts/web/browser/web_host.h"
#include "platform/failure.h"

// The program on the page: runs once, from the page's load to its end (Q, QUIT PROGRAM, the error
// screen, or the tab closing), then tells the page how it ended.
int main() {
  int status = 0;
  {
    jk::WebHost host;
    try {
      status = jk::runProgram(host, jk::FileStore("/tmp")) == jk::EndReason::Quit ? 0 : 1;
    } catch (const jk::HostClosed&) {
      status = 0;
    }
  }
  jk::page::ended(status);
  return status;
}
