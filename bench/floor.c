/* The floor for page start-up: the smallest CGI program that sends the same
   response as the hello page. No interpreter can start faster than this. */
#include <unistd.h>

int main(void) {
  static const char response[] = "Status: 200 OK\r\nContent-type: text/html\r\n\r\nhello\r\n";
  return write(1, response, sizeof response - 1) == (ssize_t)(sizeof response - 1) ? 0 : 1;
}
