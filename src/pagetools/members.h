// The member lists this module contributes to the registered objects (each
// file registers its own list; tests build tables from them directly).
#pragma once

#include "interpreter/object_registry.h"

namespace zezo {

MemberList htmlEmitterMembers();  // Me: html_emitters.cpp
MemberList textUtilityMembers();  // Me: text_utils.cpp
MemberList htmlTextMembers();     // Me: html_text.cpp
MemberList scriptInfoMembers();   // Me: script_info.cpp
MemberList webRetrievalMembers(); // Me: web_retrieval.cpp
MemberList appMembers();          // App: app.cpp
MemberList appMetaMembers();      // App: app_meta.cpp
MemberList userMembers();         // User: user.cpp

}  // namespace zezo
