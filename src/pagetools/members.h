// The member lists this module contributes to the registered objects (each
// file contributes its own list; tests build tables from them directly).
#pragma once

#include "interpreter/object_registry.h"

namespace zezo {

extern const vbs::MemberSet htmlEmitterMembers; // Me: html_emitters.cpp
extern const vbs::MemberSet textUtilityMembers; // Me: text_utils.cpp
extern const vbs::MemberSet htmlTextMembers;   // Me: html_text.cpp
extern const vbs::MemberSet scriptInfoMembers; // Me: script_info.cpp
extern const vbs::MemberSet webRetrievalMembers; // Me: web_retrieval.cpp
extern const vbs::MemberSet appMembers;        // App: app.cpp
extern const vbs::MemberSet appMetaMembers;    // App: app_meta.cpp
extern const vbs::MemberSet userMembers;       // User: user.cpp

}  // namespace zezo
