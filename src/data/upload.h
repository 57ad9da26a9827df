// Completing a request body that start-up read only in part.
#pragma once

#include "interpreter/cgi_request.h"

namespace zezo {

// Appends to RawBody what standard input still delivers, until RawBody holds
// ContentLength characters or a read delivers nothing.
void CompleteRequestBody(CgiRequest& request);

}  // namespace zezo
