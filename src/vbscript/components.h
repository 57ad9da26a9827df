// The components scripts create: Scripting.Dictionary and RegExp.
#pragma once

#include "vbscript/value.h"

namespace vbs {

Object* newDictionary();  // CreateObject("Scripting.Dictionary")
Object* newRegExp();      // New RegExp, CreateObject("VBScript.RegExp")

}  // namespace vbs
