/*
 * Gives Object its default enumerate(), which raises errNotCollection instead of returning an
 * enumerator.
 */
#include "vbscript/errors.h"
#include "vbscript/value.h"

namespace vbs {

std::unique_ptr<Enumerator> Object::enumerate() { raise(errNotCollection); }

}  // namespace vbs
