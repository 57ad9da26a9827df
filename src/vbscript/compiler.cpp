// The compiler: syntax tree to executable nodes. Declarations are hoisted
// (procedures, classes, constants, Dim), then every name is resolved once:
// locals -> class members -> script globals and procedures -> named objects ->
// members of global-members objects -> Err, Eval, Execute, ExecuteGlobal,
// GetRef -> built-in functions and constants -> an undeclared global.
#include <functional>
#include <unordered_set>

#include "vbscript/errors.h"
#include "vbscript/exprs.h"
#include "vbscript/runtime.h"
#include "vbscript/stmts.h"
#include "vbscript/text.h"

namespace vbs {
namespace {

using ast::ExprKind;
using ast::StmtKind;

// Throws a SyntaxError carrying the error number and source position; compileProgram catches it,
// rolls back the global entries this text touched, and rethrows it.
[[noreturn]] void syntaxError(int32_t number, uint32_t line, uint32_t column) {
  throw SyntaxError{number, line, column};
}

// The outcome of resolving one name. The kind says which lookup matched, and only that kind's
// fields are set: slot for Local, Result and Field; id for MeMember; entry for Global and for a
// global Const; object for Named and GlobalMember; builtin for Builtin; constant for Const;
// pointer for Pointer.
struct Binding {
  enum Kind {
    Local, Result, Field, MeMember, Const, Pointer, Global, Named, GlobalMember, Builtin, Err,
    Eval, Execute, ExecuteGlobal, GetRef,
    StatementOnly  // a built-in statement (Randomize): no value to read
  } kind = Global;
  uint32_t slot = 0;
  int32_t id = 0;
  GlobalEntry* entry = nullptr;
  Object* object = nullptr;
  const BuiltinDef* builtin = nullptr;
  Value constant;
  Value* pointer = nullptr;
  // True only under Option Explicit for a global entry not yet declared, so the node built from it
  // checks declaration when it runs.
  bool checkDeclared = false;
};

// Compile-time view of where names live.
struct Scope {
  Proc* proc = nullptr;  // procedure whose frame holds the locals
  ClassDef* cls = nullptr;
  // Points at the procedure's localNames map. Compiling a body adds parameters, the result name,
  // Dim, Const and implicit locals to it.
  std::unordered_map<std::u16string, uint32_t>* slots = nullptr;
  std::unordered_map<std::u16string, Value> consts;
  // Cells that Execute declared in a running procedure's frame. A name found here resolves to a
  // Pointer binding on its cell.
  std::map<std::u16string, std::unique_ptr<Value>>* extras = nullptr;  // Execute in a procedure
  // The result variable's frame slot, or -1 when the procedure is a Sub, a Property Let/Set or
  // top-level code.
  int32_t resultSlot = -1;
  GlobalEntry* selfEntry = nullptr;  // the procedure's own global entry (recursion)
  int32_t selfMember = 0;            // or its member id in the class
  // Next free frame slot. Parameters come first, then the result, then Dim/Const slots, implicit
  // locals and With cells in the order they are met. compileProc copies the final value into
  // nLocals.
  uint32_t nextSlot = 0;
  // A stack with one entry per enclosing With. Each entry makes a fresh node for that With's
  // hidden cell, and a leading-dot member reads the innermost one.
  std::vector<std::function<NodePtr()>> withSlots;
};

class Compiler {
 public:
  Compiler(Interp& in, CompiledUnit& unit, bool optionExplicit)
      : in_(in), unit_(unit), explicit_(optionExplicit) {}

  // Declares classes before procedures, so a procedure that reuses a class name fails in
  // declareProcs. Top-level Dim/Const follow. Procedure and class bodies are compiled only after
  // every name of the text is declared, so a body can refer to anything declared later in the
  // text.
  void compile(ast::Program& prog, bool inCurrentScope) {
    Frame* live = in_.frame;
    // Only Execute running inside a procedure compiles into that frame. Anything else, including
    // ExecuteGlobal, uses the script's global scope.
    bool local = inCurrentScope && live && live->proc;
    declareClasses(prog);
    declareProcs(prog);
    Scope top;
    if (local) {
      // Execute inside a procedure: the caller's locals, class and extras.
      top.proc = live->proc;
      top.cls = live->proc->owner;
      top.slots = &live->proc->localNames;
      top.extras = live->extras;
      // Frame constants are stored by slot, so each slot is matched back to its name through
      // localNames. For example, a Const at slot 3 named "max" becomes top.consts["max"].
      for (auto& [slot, value] : live->proc->consts)
        for (auto& [name, s] : live->proc->localNames)
          if (s == slot) top.consts[name] = value;
    }
    scope_ = &top;
    declareTopLevel(prog.top, local);
    for (auto& [decl, proc] : procs_) compileProc(*decl, proc, nullptr);
    for (auto& [decl, cls] : classes_) compileClassBodies(*decl, cls);
    // compileProc leaves scope_ null, so the top scope is put back before the top-level block
    // compiles.
    scope_ = &top;
    // topOnError receives one flag per kept top-level statement, in the same order as unit_.top.
    unit_.top = block(prog.top, &unit_.topOnError);
    // Every procedure of the text is registered now: calls between them can
    // be lowered knowing their targets.
    if (in_.compactCode) {
      for (auto& [decl, proc] : procs_) lowerProc(*proc);
      for (auto& [decl, proc] : procsInClass_) lowerProc(*proc);
    }
  }

  // Undoes the declarations of a text that failed to compile, so that no
  // global keeps a procedure or class of the discarded unit.
  void rollback() {
    // touch saved each entry once, at its first change, so writing back every snapshot returns
    // each global to its state before this text was compiled.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      GlobalEntry* e = it->entry;
      e->proc = it->proc;
      e->cls = it->cls;
      e->declared = it->declared;
      e->isConst = it->isConst;
      // The snapshot's value is moved out, which is why saved_ is cleared right after.
      e->value = std::move(it->value);
    }
    saved_.clear();
  }

  // Compiles a single expression against the running procedure's locals, class, constants and
  // Execute cells, or against global scope when no procedure runs. Unlike compile, nothing is
  // hoisted or declared first.
  NodePtr expressionIn(ast::Expr& e) {
    Frame* live = in_.frame;
    Scope top;
    if (live && live->proc) {
      top.proc = live->proc;
      top.cls = live->proc->owner;
      top.slots = &live->proc->localNames;
      top.extras = live->extras;
      for (auto& [slot, value] : live->proc->consts)
        for (auto& [name, s] : live->proc->localNames)
          if (s == slot) top.consts[name] = value;
    }
    scope_ = &top;
    return expr(e);
  }

 private:
  // ---- declarations ----
  struct SavedEntry {
    GlobalEntry* entry;
    Proc* proc;
    ClassDef* cls;
    bool declared;
    bool isConst;
    Value value;
  };
  // Snapshots an entry's proc, class, flags and value the first time this compilation changes it.
  // Later calls find it in saved_ and keep the earliest snapshot, so a second change cannot
  // overwrite the state rollback must restore.
  GlobalEntry* touch(GlobalEntry* e) {
    for (auto& s : saved_)
      if (s.entry == e) return e;
    saved_.push_back(SavedEntry{e, e->proc, e->cls, e->declared, e->isConst, e->value});
    return e;
  }

  // unitNames_ holds the names of every class, procedure and top-level Dim/Const of this text. A
  // second claim of the same folded name raises 1041.
  void claimName(const std::u16string& folded, uint32_t line, uint32_t column) {
    if (!unitNames_.insert(folded).second) syntaxError(1041, line, column);
  }

  void declareClasses(ast::Program& prog) {
    for (auto& c : prog.classes) {
      claimName(c->folded, c->line, c->column);
      auto def = std::make_unique<ClassDef>();
      def->name = c->name;
      ClassDef* cls = def.get();
      unit_.classes.push_back(std::move(def));
      GlobalEntry* e = touch(in_.global(c->folded, true, c->name));
      // redirectLoweredCalls receives the entry while it still holds its previous procedure,
      // before the class takes its place.
      if (e->proc) redirectLoweredCalls(in_, e);
      e->cls = cls;
      e->proc = nullptr;
      e->declared = true;
      classes_.emplace_back(c.get(), cls);
      // Members are declared at once, so member ids exist before any procedure body compiles and
      // resolves them.
      declareClassMembers(*c, *cls);
    }
  }

  // The Proc is owned by unit_.procs; the returned raw pointer lives as long as the unit. byVal
  // gets one flag per parameter, indexed by parameter position.
  Proc* newProc(ast::ProcDecl& d, ClassDef* owner) {
    auto p = std::make_unique<Proc>();
    p->name = d.name;
    p->kind = d.kind;
    p->nParams = static_cast<uint32_t>(d.params.size());
    for (auto& prm : d.params) p->byVal.push_back(prm.byVal);
    p->owner = owner;
    p->isPublic = d.isPublic;
    p->unit = unit_.source.get();
    Proc* raw = p.get();
    unit_.procs.push_back(std::move(p));
    return raw;
  }

  void declareProcs(ast::Program& prog) {
    std::unordered_set<std::u16string> procNames;
    for (auto& d : prog.procs) {
      // Only Sub and Function may stand outside a class; a Property there raises 1048.
      if (d->kind != ast::ProcKind::Sub && d->kind != ast::ProcKind::Function) syntaxError(1048, d->line, d->column);
      // A name already claimed by a class raises 1041. A name claimed only by an earlier procedure
      // does not, so a text may declare the same procedure twice. Both are compiled, but the
      // global entry keeps the later one.
      if (unitNames_.count(d->folded) && !procNames.count(d->folded)) syntaxError(1041, d->line, d->column);
      unitNames_.insert(d->folded);
      procNames.insert(d->folded);
      Proc* p = newProc(*d, nullptr);
      GlobalEntry* e = touch(in_.global(d->folded, true, d->name));
      if (e->proc) redirectLoweredCalls(in_, e);
      e->proc = p;
      e->cls = nullptr;
      e->declared = true;
      e->isConst = false;
      procs_.emplace_back(d.get(), p);
    }
  }

  // Member ids are 1-based: an id equals members.size() right after the push, so members[id - 1]
  // is that member. byName maps each folded name to its id.
  void declareClassMembers(ast::ClassDecl& c, ClassDef& cls) {
    auto addMember = [&](const std::u16string& folded, ClassMember m, uint32_t line, uint32_t column) -> int32_t {
      auto it = cls.byName.find(folded);
      if (it != cls.byName.end()) {
        ClassMember& existing = cls.members[static_cast<size_t>(it->second) - 1];
        // Property Get, Let and Set of one name share a single member, so a later accessor reuses
        // the first one's id. Any other clash, such as a field and a method with the same name,
        // raises 1041.
        if (existing.kind == ClassMember::Property && m.kind == ClassMember::Property) return it->second;
        syntaxError(1041, line, column);
      }
      cls.members.push_back(std::move(m));
      int32_t id = static_cast<int32_t>(cls.members.size());
      cls.byName.emplace(folded, id);
      return id;
    };
    for (auto& f : c.fields) {
      ClassMember m;
      m.kind = ClassMember::Field;
      m.name = f.var.name;
      m.isPublic = f.isPublic;
      // nFields numbers the fields in order. This field index is separate from the member id and
      // is what Field bindings use.
      m.field = cls.nFields++;
      addMember(f.var.folded, m, f.var.line, f.var.column);
      // A field declared as an array without bounds is recorded with dynamicArrayBounds(), the
      // marker for a dynamic array.
      if (f.var.isArray) cls.fixedArrays.emplace_back(m.field, f.var.bounds.empty() ? dynamicArrayBounds() : f.var.bounds);
    }
    for (auto& k : c.consts) cls.consts[k.folded] = k.value;
    bool haveDefault = false;
    for (auto& d : c.procs) {
      Proc* p = newProc(*d, &cls);
      procsInClass_.emplace_back(d.get(), p);
      ClassMember m;
      m.name = d->name;
      m.isPublic = d->isPublic;
      if (d->kind == ast::ProcKind::Sub || d->kind == ast::ProcKind::Function) {
        m.kind = ClassMember::Method;
        m.method = p;
      } else {
        m.kind = ClassMember::Property;
      }
      int32_t id = addMember(d->folded, m, d->line, d->column);
      // The member is looked up again by id because, for a property, it may be an earlier
      // accessor's member rather than m.
      ClassMember& mem = cls.members[static_cast<size_t>(id) - 1];
      if (mem.kind == ClassMember::Property) {
        Proc** slot = d->kind == ast::ProcKind::PropertyGet ? &mem.get
                      : d->kind == ast::ProcKind::PropertyLet ? &mem.let : &mem.set;
        // A second Get, Let or Set for the same property raises 1041.
        if (*slot) syntaxError(1041, d->line, d->column);
        *slot = p;
        // A property counts as public if any of its accessors is declared public.
        if (d->isPublic) mem.isPublic = true;
      }
      if (d->isDefault) {
        // Only one member per class may be marked Default; a second raises 1052.
        if (haveDefault) syntaxError(1052, d->line, d->column);
        haveDefault = true;
        cls.defaultId = id;
      }
      // Class_Initialize and Class_Terminate are recognised only when declared as Sub.
      if (d->folded == u"class_initialize" && d->kind == ast::ProcKind::Sub) cls.init = p;
      if (d->folded == u"class_terminate" && d->kind == ast::ProcKind::Sub) cls.term = p;
    }
    // Property Get/Let/Set must agree on their index arguments.
    for (auto& mem : cls.members) {
      if (mem.kind != ClassMember::Property) continue;
      int64_t n = -1;
      auto check = [&](Proc* p, int extra) {
        if (!p) return;
        // Let and Set take the assigned value as their last parameter, so one is subtracted before
        // comparing. Example: Get Item(i) gives 1 and Let Item(i, v) gives 2 - 1 = 1, which agree.
        // Let Item(v) would give 0 and raise 1051 at the class's position.
        int64_t k = static_cast<int64_t>(p->nParams) - extra;
        if (n >= 0 && k != n) syntaxError(1051, c.line, c.column);
        n = k;
      };
      check(mem.get, 0);
      check(mem.let, 1);
      check(mem.set, 1);
    }
  }

  // Dim/Const/assignment targets at the top level of the text.
  void declareTopLevel(ast::Block& b, bool local) {
    for (auto& s : b) {
      switch (s->kind) {
        case StmtKind::Dim:
          for (auto& v : static_cast<ast::Dim&>(*s).vars) {
            claimName(v.folded, v.line, v.column);
            // Inside Execute in a procedure, a Dim creates or reuses a cell in the frame's extras.
            // A fixed-size array is built at once, because statement() emits no Dim node when a
            // procedure is running.
            if (local) {
              auto& cell = (*scope_->extras)[v.folded];
              if (!cell) cell = std::make_unique<Value>();
              if (v.isArray && !v.bounds.empty()) makeFixedArray(*cell, v.bounds);
            } else {
              GlobalEntry* e = touch(in_.global(v.folded, true, v.name));
              // A Dim cannot reuse the name of an existing global procedure or class.
              if (e->proc || e->cls) syntaxError(1041, v.line, v.column);
              e->declared = true;
              // Execute refuses to declare an existing global array again,
              // which must then be left as it is. A dynamic array is made
              // when the text runs, a fixed one when its Dim runs.
              if (v.isArray && e->value.isArray()) unit_.redeclaresArray = true;
              // Arrays Dimmed with bounds are built by the node statement() emits for the Dim.
              // Arrays without bounds are listed here so they are made when the text runs.
              if (v.isArray && v.bounds.empty()) unit_.fixedArrays.emplace_back(e, dynamicArrayBounds());
            }
          }
          break;
        case StmtKind::Const:
          for (auto& k : static_cast<ast::Const&>(*s).items) {
            claimName(k.folded, s->line, s->column);
            if (local) {
              // A Const inside Execute in a procedure lives only in this compilation's scope:
              // reads of it fold to the value, and no frame cell is made.
              scope_->consts[k.folded] = k.value;
            } else {
              GlobalEntry* e = touch(in_.global(k.folded, true, k.name));
              if (e->proc || e->cls) syntaxError(1041, s->line, s->column);
              e->value = k.value;
              e->declared = true;
              e->isConst = true;
            }
          }
          break;
        case StmtKind::Assign: {
          auto& a = static_cast<ast::Assign&>(*s);
          if (a.target->kind == ExprKind::Name) unitGlobals_.insert(static_cast<ast::Name&>(*a.target).folded);
          break;
        }
        case StmtKind::For:
          unit_.topHasFor = true;
          unitGlobals_.insert(static_cast<ast::Name&>(*static_cast<ast::For&>(*s).var).folded);
          declareTopLevel(static_cast<ast::For&>(*s).body, local);
          break;
        case StmtKind::ForEach:
          unitGlobals_.insert(static_cast<ast::Name&>(*static_cast<ast::ForEach&>(*s).var).folded);
          declareTopLevel(static_cast<ast::ForEach&>(*s).body, local);
          break;
        case StmtKind::ReDim:
          for (auto& item : static_cast<ast::ReDim&>(*s).items)
            unitGlobals_.insert(static_cast<ast::Name&>(*item.target).folded);
          break;
        case StmtKind::If: {
          auto& i = static_cast<ast::If&>(*s);
          for (auto& blk : i.blocks) declareTopLevel(blk, local);
          declareTopLevel(i.elseBlock, local);
          break;
        }
        case StmtKind::Select:
          for (auto& c : static_cast<ast::Select&>(*s).cases) declareTopLevel(c.body, local);
          break;
        case StmtKind::Do: declareTopLevel(static_cast<ast::Do&>(*s).body, local); break;
        case StmtKind::While: declareTopLevel(static_cast<ast::While&>(*s).body, local); break;
        case StmtKind::With: declareTopLevel(static_cast<ast::With&>(*s).body, local); break;
        default: break;
      }
    }
  }

  // Locals of a procedure body: Dim and Const anywhere in it, then implicit
  // locals (assignment targets that name nothing else).
  void declareLocals(ast::Block& b, Proc* p, std::vector<std::u16string>& assigned) {
    for (auto& s : b) {
      switch (s->kind) {
        case StmtKind::Dim:
          for (auto& v : static_cast<ast::Dim&>(*s).vars) {
            // The function's own name is already in slots as the result, so Dim of that name
            // raises 1041, as a repeated Dim or a parameter name does.
            if (scope_->slots->count(v.folded) || scope_->consts.count(v.folded)) syntaxError(1041, v.line, v.column);
            uint32_t slot = scope_->nextSlot++;
            (*scope_->slots)[v.folded] = slot;
            if (v.isArray && !v.bounds.empty()) p->fixedArrays.emplace_back(slot, v.bounds);
            else if (v.isArray) p->fixedArrays.emplace_back(slot, dynamicArrayBounds());
          }
          break;
        case StmtKind::Const:
          for (auto& k : static_cast<ast::Const&>(*s).items) {
            if (scope_->slots->count(k.folded) || scope_->consts.count(k.folded)) syntaxError(1041, s->line, s->column);
            scope_->consts[k.folded] = k.value;
            // A Const takes a frame slot too. p->consts pairs that slot with the value so frame
            // set-up can store it, while scope consts fold reads inside the body to the constant.
            uint32_t slot = scope_->nextSlot++;
            (*scope_->slots)[k.folded] = slot;
            p->consts.emplace_back(slot, k.value);
          }
          break;
        case StmtKind::Assign: {
          auto& a = static_cast<ast::Assign&>(*s);
          if (a.target->kind == ExprKind::Name) assigned.push_back(static_cast<ast::Name&>(*a.target).folded);
          break;
        }
        case StmtKind::For:
          assigned.push_back(static_cast<ast::Name&>(*static_cast<ast::For&>(*s).var).folded);
          declareLocals(static_cast<ast::For&>(*s).body, p, assigned);
          break;
        case StmtKind::ForEach:
          assigned.push_back(static_cast<ast::Name&>(*static_cast<ast::ForEach&>(*s).var).folded);
          declareLocals(static_cast<ast::ForEach&>(*s).body, p, assigned);
          break;
        case StmtKind::ReDim:
          for (auto& item : static_cast<ast::ReDim&>(*s).items)
            assigned.push_back(static_cast<ast::Name&>(*item.target).folded);
          break;
        case StmtKind::If: {
          auto& i = static_cast<ast::If&>(*s);
          for (auto& blk : i.blocks) declareLocals(blk, p, assigned);
          declareLocals(i.elseBlock, p, assigned);
          break;
        }
        case StmtKind::Select:
          for (auto& c : static_cast<ast::Select&>(*s).cases) declareLocals(c.body, p, assigned);
          break;
        case StmtKind::Do: declareLocals(static_cast<ast::Do&>(*s).body, p, assigned); break;
        case StmtKind::While: declareLocals(static_cast<ast::While&>(*s).body, p, assigned); break;
        case StmtKind::With: declareLocals(static_cast<ast::With&>(*s).body, p, assigned); break;
        default: break;
      }
    }
  }

  void compileProc(ast::ProcDecl& d, Proc* p, ClassDef* cls) {
    Scope s;
    s.proc = p;
    s.cls = cls;
    s.slots = &p->localNames;
    scope_ = &s;
    // Parameters take slots 0 to nParams-1 in declaration order; mayHoldFixedArray relies on this.
    // A repeated parameter name raises 1041.
    for (auto& prm : d.params) {
      if (p->localNames.count(prm.folded)) syntaxError(1041, d.line, d.column);
      p->localNames[prm.folded] = s.nextSlot++;
    }
    if (d.kind == ast::ProcKind::Function || d.kind == ast::ProcKind::PropertyGet) {
      // For Function F(a, b), a gets slot 0, b slot 1 and the result slot 2.
      s.resultSlot = static_cast<int32_t>(s.nextSlot++);
      p->resultSlot = s.resultSlot;
      // F's name maps to the result slot unless a parameter already has that name.
      if (!p->localNames.count(d.folded)) p->localNames[d.folded] = static_cast<uint32_t>(s.resultSlot);
    }
    if (cls) {
      s.selfMember = cls->byName[d.folded];
    } else {
      auto it = in_.globalByName.find(d.folded);
      // selfEntry is set only while the global entry still points at this Proc. An earlier
      // procedure displaced by a later one of the same name gets none, so a call to its own name
      // raises errSubNotDefined through recursiveCall.
      if (it != in_.globalByName.end() && it->second->proc == p) s.selfEntry = it->second;
    }
    std::vector<std::u16string> assigned;
    declareLocals(d.body, p, assigned);
    // Without Option Explicit, an assigned name becomes a local only if resolve finds nothing
    // known for it. A class member, constant, named object or global the script already knows
    // keeps its binding.
    if (!explicit_) {
      for (auto& name : assigned) {
        if (s.slots->count(name)) continue;
        Binding b = resolve(name, true);
        if (b.kind == Binding::Global && !isKnownGlobal(b.entry)) (*s.slots)[name] = s.nextSlot++;
      }
    }
    // The body compiles after all declared and implicit locals have slots. With statements may
    // still take slots while it compiles, so nLocals is read afterwards.
    p->body = block(d.body);
    p->nLocals = s.nextSlot;
    p->nVars = p->nLocals;
    // hasSetUp is set only when entering the procedure must build arrays or store constants.
    p->hasSetUp = !p->fixedArrays.empty() || !p->consts.empty();
    p->resumesOnError = d.resumesOnError;
    scope_ = nullptr;
  }

  void compileClassBodies(ast::ClassDecl& c, ClassDef* cls) {
    for (auto& [decl, proc] : procsInClass_)
      if (proc->owner == cls) compileProc(*decl, proc, cls);
  }

  bool isKnownGlobal(GlobalEntry* e) const {
    // An entry can exist only because an earlier lookup created it. It counts as known only if it
    // is declared, holds a procedure, class or constant, or this text assigns to it at top level.
    return e->declared || e->proc || e->cls || e->isConst || unitGlobals_.count(foldName(e->name));
  }

  // ---- names ----
  Binding resolve(const std::u16string& folded, bool forAssignment = false, std::u16string_view display = {}) {
    Binding b;
    Scope& s = *scope_;
    if (auto it = s.consts.find(folded); it != s.consts.end()) {
      b.kind = Binding::Const;
      b.constant = it->second;
      return b;
    }
    if (s.slots) {
      if (auto it = s.slots->find(folded); it != s.slots->end()) {
        // The result variable is a frame slot like any other. It is told apart only by its slot
        // number, so a read of F can be distinguished from a recursive call F(...).
        b.kind = static_cast<int32_t>(it->second) == s.resultSlot ? Binding::Result : Binding::Local;
        b.slot = it->second;
        return b;
      }
    }
    if (s.extras) {
      if (auto it = s.extras->find(folded); it != s.extras->end()) {
        b.kind = Binding::Pointer;
        b.pointer = it->second.get();
        return b;
      }
    }
    if (s.cls) {
      if (auto it = s.cls->consts.find(folded); it != s.cls->consts.end()) {
        b.kind = Binding::Const;
        b.constant = it->second;
        return b;
      }
      if (auto it = s.cls->byName.find(folded); it != s.cls->byName.end()) {
        const ClassMember& m = s.cls->members[static_cast<size_t>(it->second) - 1];
        if (m.kind == ClassMember::Field) {
          b.kind = Binding::Field;
          b.slot = m.field;
        } else {
          b.kind = Binding::MeMember;
          b.id = it->second;
        }
        return b;
      }
    }
    if (auto it = in_.globalByName.find(folded); it != in_.globalByName.end() && isKnownGlobal(it->second)) {
      GlobalEntry* e = it->second;
      // A global Const folds to its value when compiled. The entry is kept in the binding as well.
      if (e->isConst && !e->proc && !e->cls) {
        b.kind = Binding::Const;
        b.constant = e->value;
        b.entry = e;
        return b;
      }
      b.kind = Binding::Global;
      b.entry = e;
      b.checkDeclared = explicit_ && !e->declared;
      return b;
    }
    for (auto& n : in_.named) {
      if (n.folded == folded) {
        b.kind = Binding::Named;
        b.object = n.object.obj();
        return b;
      }
    }
    // A global-members object matches any name for which its memberId lookup finds a member; the
    // first such object in in_.named order wins.
    for (auto& n : in_.named) {
      if (n.globalMembers && n.object.obj() && n.object.obj()->memberId(folded) != kNoMember) {
        b.kind = Binding::GlobalMember;
        b.object = n.object.obj();
        return b;
      }
    }
    // An assignment skips Err, Eval, Execute, GetRef, Randomize and built-in functions. So
    // top-level Len = 3 falls through and makes a global named Len, while a built-in constant
    // still binds as Const and is rejected by target().
    if (forAssignment) {
      // Built-in constants cannot be assigned to, as script Consts cannot.
      if (const Value* c = findConstant(folded)) {
        b.kind = Binding::Const;
        b.constant = *c;
        return b;
      }
    } else {
      if (folded == u"err") { b.kind = Binding::Err; return b; }
      if (folded == u"eval") { b.kind = Binding::Eval; return b; }
      if (folded == u"execute") { b.kind = Binding::Execute; return b; }
      if (folded == u"executeglobal") { b.kind = Binding::ExecuteGlobal; return b; }
      if (folded == u"getref") { b.kind = Binding::GetRef; return b; }
      if (folded == u"randomize") { b.kind = Binding::StatementOnly; return b; }
      if (const BuiltinDef* def = findBuiltin(folded)) {
        b.kind = Binding::Builtin;
        b.builtin = def;
        return b;
      }
      if (const Value* c = findConstant(folded)) {
        b.kind = Binding::Const;
        b.constant = *c;
        return b;
      }
    }
    b.kind = Binding::Global;
    // This last step always yields an entry, creating it if needed; display supplies the name as
    // written.
    b.entry = in_.global(folded, true, display);
    b.checkDeclared = explicit_ && !b.entry->declared;
    return b;
  }

  std::vector<NodePtr> exprs(std::vector<ast::ExprPtr>& list) {
    std::vector<NodePtr> out;
    out.reserve(list.size());
    // Every argument passes through argument(), so each node carries whether its source was
    // parenthesised.
    for (auto& e : list) out.push_back(argument(*e));
    return out;
  }

  NodePtr argument(ast::Expr& e) {
    NodePtr n = expr(e);
    n->paren = e.paren;
    return n;
  }

  Object* hostMe() {
    // Me outside a class refers to the named object registered as "me"; when there is none, null
    // is returned.
    for (auto& n : in_.named)
      if (n.folded == u"me") return n.object.obj();
    return nullptr;
  }

  // Used when a Function's own name is applied with arguments inside its body: a class method
  // calls its member on Me, a global procedure calls its entry, and a displaced duplicate raises
  // errSubNotDefined.
  NodePtr recursiveCall(std::vector<NodePtr> args) {
    Scope& s = *scope_;
    if (s.cls) return makeMeMember(s.selfMember, std::move(args), true);
    if (s.selfEntry) return makeGlobalCall(s.selfEntry, std::move(args), false);
    return makeRaise(errSubNotDefined, u"");
  }

  // A name that nothing declares when a procedure compiles: Execute may yet
  // declare it in the procedure's frame.
  bool mayBeFrameName(const Binding& b) const {
    // True only inside a procedure, for a name that resolved to an unknown global.
    return scope_->proc && b.kind == Binding::Global && !isKnownGlobal(b.entry);
  }
  NodePtr orFrameName(const Binding& b, ast::Name& n, NodePtr global) {
    if (!mayBeFrameName(b)) return global;
    // makeFrameName gets the name, a node for the frame's Execute cell of that name, and the
    // global node as its other path.
    return makeFrameName(n.folded, makeFrameExtra(n.folded, n.name), std::move(global));
  }

  NodePtr nameValue(ast::Name& n) {
    Binding b = resolve(n.folded, false, n.name);
    switch (b.kind) {
      case Binding::Local:
      case Binding::Result: return makeLocal(b.slot);
      case Binding::Field: return makeField(b.slot);
      case Binding::MeMember: return makeMeMember(b.id, {}, false);
      case Binding::Const: return makeConst(b.constant, false);
      case Binding::Pointer: return makePointer(b.pointer);
      case Binding::Global: return orFrameName(b, n, makeGlobal(b.entry, b.checkDeclared));
      case Binding::Named: return makeNamedObject(b.object);
      case Binding::GlobalMember: return makeGlobalMember(b.object, n.name, {}, false);
      case Binding::Builtin: return makeBuiltin(b.builtin, n.name, {});
      case Binding::Err: return makeErr();
      case Binding::StatementOnly: return makeRaise(errTypeMismatch, n.name);
      // Eval, Execute and GetRef read as a plain value, with no argument, raise errWrongArgs;
      // Randomize as a value raises errTypeMismatch.
      default: return makeRaise(errWrongArgs, n.name);  // Eval, Execute, GetRef without an argument
    }
  }

  // source: the arguments' syntax, compiled again for a frame name's own path.
  NodePtr applyName(ast::Name& n, std::vector<NodePtr> args, std::vector<ast::ExprPtr>& source) {
    Binding b = resolve(n.folded, false, n.name);
    switch (b.kind) {
      // A variable applied to arguments is an index into the array it holds, not a call.
      case Binding::Local: return makeIndex(makeLocal(b.slot), std::move(args), n.name);
      case Binding::Result: return recursiveCall(std::move(args));
      case Binding::Field: return makeIndex(makeField(b.slot), std::move(args), n.name);
      case Binding::Pointer: return makeIndex(makePointer(b.pointer), std::move(args), n.name);
      case Binding::MeMember: return makeMeMember(b.id, std::move(args), true);
      case Binding::Const: return makeApplyValue(makeConst(b.constant, false), std::move(args));
      case Binding::Global: {
        NodePtr call = makeGlobalCall(b.entry, std::move(args), b.checkDeclared);
        if (!mayBeFrameName(b)) return call;
        // args has already been moved into the call node, so the frame-cell path compiles the
        // argument syntax a second time.
        return makeFrameName(n.folded, makeIndex(makeFrameExtra(n.folded, n.name), exprs(source), n.name), std::move(call));
      }
      case Binding::Named: return makeApplyValue(makeNamedObject(b.object), std::move(args));
      case Binding::GlobalMember: return makeGlobalMember(b.object, n.name, std::move(args), true);
      case Binding::Builtin: return makeBuiltin(b.builtin, n.name, std::move(args));
      case Binding::Err: return makeApplyValue(makeErr(), std::move(args));
      case Binding::Eval:
        // Eval, Execute, ExecuteGlobal and GetRef each need exactly one argument, otherwise
        // errWrongArgs is raised.
        if (args.size() != 1) return makeRaise(errWrongArgs, n.name);
        return makeEval(std::move(args[0]));
      case Binding::Execute:
      case Binding::ExecuteGlobal:
        if (args.size() != 1) return makeRaise(errWrongArgs, n.name);
        return makeExecute(std::move(args[0]), b.kind == Binding::ExecuteGlobal);
      case Binding::GetRef:
        if (args.size() != 1) return makeRaise(errWrongArgs, n.name);
        return makeGetRef(std::move(args[0]), n.name);
      case Binding::StatementOnly: return makeRaise(errTypeMismatch, n.name);
    }
    return makeRaise(51, u"");
  }

  NodePtr withObject() {
    // Outside any With there is no object, so dot() makes .x raise errInvalidRef.
    if (scope_->withSlots.empty()) return nullptr;
    return scope_->withSlots.back()();
  }

  NodePtr dot(ast::Dot& d, std::vector<NodePtr> args, bool hasArgs) {
    NodePtr object;
    if (!d.object) {
      object = withObject();
      if (!object) return makeRaise(errInvalidRef, u"");
    } else if (d.object->kind == ExprKind::Me && scope_->cls) {
      auto it = scope_->cls->byName.find(d.folded);
      if (it != scope_->cls->byName.end()) {
        const ClassMember& m = scope_->cls->members[static_cast<size_t>(it->second) - 1];
        if (m.kind == ClassMember::Field) {
          // Me.Field reads the field in place, but as an argument it is a
          // member of an object: passed as a copy, never by reference.
          NodePtr field = hasArgs ? makeIndex(makeField(m.field), std::move(args)) : makeField(m.field);
          field->addressable = false;
          return field;
        }
        return makeMeMember(it->second, std::move(args), hasArgs);
      }
      object = expr(*d.object);
    } else {
      object = expr(*d.object);
    }
    std::u16string variable;
    // variable holds the object's name when the object is a plain name, and is empty otherwise.
    if (d.object && d.object->kind == ExprKind::Name) variable = static_cast<ast::Name&>(*d.object).name;
    return makeMember(std::move(object), d.name, std::move(variable), std::move(args), hasArgs);
  }

  NodePtr expr(ast::Expr& e) {
    switch (e.kind) {
      case ExprKind::Literal: return makeConst(static_cast<ast::Literal&>(e).value, e.literal);
      case ExprKind::Name: return nameValue(static_cast<ast::Name&>(e));
      case ExprKind::Dot: return dot(static_cast<ast::Dot&>(e), {}, false);
      case ExprKind::Apply: {
        auto& a = static_cast<ast::Apply&>(e);
        std::vector<NodePtr> args = exprs(a.args);
        if (a.callee->kind == ExprKind::Name) return applyName(static_cast<ast::Name&>(*a.callee), std::move(args), a.args);
        if (a.callee->kind == ExprKind::Dot) return dot(static_cast<ast::Dot&>(*a.callee), std::move(args), true);
        return makeApplyValue(expr(*a.callee), std::move(args));
      }
      case ExprKind::Me: return makeMe(hostMe());
      case ExprKind::New: {
        auto& n = static_cast<ast::New&>(e);
        // Under Option Explicit, New checks that the class name was declared only when the name
        // resolves to a global.
        bool checkDeclared = explicit_ && resolve(n.folded).kind == Binding::Global;
        return makeNew(in_.global(n.folded, true), n.name, checkDeclared);
      }
      case ExprKind::Unary: {
        auto& u = static_cast<ast::Unary&>(e);
        return makeUnary(u.op, expr(*u.operand));
      }
      case ExprKind::Binary: {
        auto& b = static_cast<ast::Binary&>(e);
        NodePtr l = expr(*b.left);
        NodePtr r = expr(*b.right);
        return makeBinary(b.op, std::move(l), std::move(r));
      }
    }
    return makeRaise(51, u"");
  }

  // A variable as an assignment or ReDim/For target.
  NodePtr target(ast::Expr& e, bool forReDim = false) {
    if (e.kind == ExprKind::Name) {
      auto& n = static_cast<ast::Name&>(e);
      Binding b = resolve(n.folded, true, n.name);
      switch (b.kind) {
        case Binding::Local:
        case Binding::Result: return makeLocal(b.slot);
        case Binding::Field: return makeField(b.slot);
        case Binding::Pointer: return makePointer(b.pointer);
        case Binding::MeMember: return makeMeMember(b.id, {}, false);
        case Binding::Global:
          // A Sub's name is not a local. Assigning to it inside its own body reaches this point
          // and raises errIllegalAssign, while a global that holds some other procedure can still
          // be assigned.
          if (b.entry->proc && scope_->selfEntry == b.entry) break;
          // ReDim itself declares the variable, so it skips the Option Explicit declaration check.
          return orFrameName(b, n, makeGlobal(b.entry, forReDim ? false : b.checkDeclared));
        case Binding::GlobalMember: return makeGlobalMember(b.object, n.name, {}, false);
        case Binding::Const: return makeRaise(errIllegalAssign, n.name);
        default: break;
      }
      return makeRaise(errIllegalAssign, n.name);
    }
    return expr(e);
  }

  // Whether the variable e names may hold the fixed-size array its own Dim
  // made: a local or field declared with bounds, a global (ExecuteGlobal may
  // declare it later), or a ByRef parameter (passed such a variable). A
  // plain local, a ByVal parameter, the function result and a field declared
  // without bounds hold at most a copy of one, which is dynamic.
  bool mayHoldFixedArray(ast::Expr& e) {
    if (e.kind != ExprKind::Name) return true;
    Binding b = resolve(static_cast<ast::Name&>(e).folded);
    auto declaredWithBounds = [&b](const std::vector<std::pair<uint32_t, std::vector<int32_t>>>& arrays) {
      for (auto& [slot, bounds] : arrays)
        if (slot == b.slot) return !isDynamicArrayBounds(bounds);
      return false;
    };
    switch (b.kind) {
      case Binding::Result: return false;
      case Binding::Local: {
        const Proc* p = scope_->proc;
        if (!p) return true;
        // Slots below nParams are parameters: a ByRef one may alias the caller's fixed array,
        // while a ByVal one holds a copy.
        if (b.slot < p->nParams) return !p->byVal[b.slot];
        return declaredWithBounds(p->fixedArrays);
      }
      case Binding::Field: return !scope_->cls || declaredWithBounds(scope_->cls->fixedArrays);
      default: return true;
    }
  }

  // ---- statements ----
  // Where a part of a compound statement is written (see StmtSite).
  StmtPtr site(uint32_t line, uint32_t column) {
    auto s = std::make_unique<StmtSite>();
    s->unit = unit_.source.get();
    s->line = line;
    s->column = column;
    return s;
  }

  // onError, when given, receives for each statement kept whether an On
  // Error statement lies inside it.
  Block block(ast::Block& b, std::vector<bool>* onError = nullptr) {
    Block out;
    out.reserve(b.size());
    for (auto& s : b) {
      StmtPtr st = statement(*s);
      if (!st) continue;
      st->unit = unit_.source.get();
      st->line = s->line;
      st->column = s->column;
      out.push_back(std::move(st));
      if (onError) onError->push_back(holdsOnError(*s));
    }
    return out;
  }

  static bool holdsOnError(const ast::Block& b) {
    for (const auto& s : b)
      if (holdsOnError(*s)) return true;
    return false;
  }
  static bool holdsOnError(const ast::Stmt& s) {
    // Looks through nested If, Select, loop and With bodies, so a compound statement counts as
    // holding On Error when any statement inside it does.
    switch (s.kind) {
      case StmtKind::OnError: return true;
      case StmtKind::If: {
        auto& i = static_cast<const ast::If&>(s);
        for (const auto& blk : i.blocks)
          if (holdsOnError(blk)) return true;
        return holdsOnError(i.elseBlock);
      }
      case StmtKind::Select:
        for (const auto& c : static_cast<const ast::Select&>(s).cases)
          if (holdsOnError(c.body)) return true;
        return false;
      case StmtKind::For: return holdsOnError(static_cast<const ast::For&>(s).body);
      case StmtKind::ForEach: return holdsOnError(static_cast<const ast::ForEach&>(s).body);
      case StmtKind::Do: return holdsOnError(static_cast<const ast::Do&>(s).body);
      case StmtKind::While: return holdsOnError(static_cast<const ast::While&>(s).body);
      case StmtKind::With: return holdsOnError(static_cast<const ast::With&>(s).body);
      default: return false;
    }
  }

  // Operands that cannot run script code (so evaluating them before the
  // append is unobservable). A built-in function on such operands is one
  // too (Chr(13), UCase(x), CStr(n) in a line being built); Eval, Execute
  // and GetRef bind apart from the built-ins and stay out.
  bool isInert(ast::Expr& e) {
    switch (e.kind) {
      case ExprKind::Literal: return true;
      case ExprKind::Name: {
        Binding b = resolve(static_cast<ast::Name&>(e).folded);
        // A global that holds a procedure would call it, and a global under a declaration check
        // may raise, so neither counts as inert.
        return b.kind == Binding::Local || b.kind == Binding::Result || b.kind == Binding::Const ||
               b.kind == Binding::Field || b.kind == Binding::Pointer ||
               (b.kind == Binding::Global && !b.entry->proc && !b.checkDeclared);
      }
      case ExprKind::Apply: {
        auto& call = static_cast<ast::Apply&>(e);
        // Only an unparenthesised name that resolves to a built-in qualifies, and only when every
        // argument is inert too.
        if (call.callee->kind != ExprKind::Name || call.callee->paren) return false;
        if (resolve(static_cast<ast::Name&>(*call.callee).folded).kind != Binding::Builtin) return false;
        for (ast::ExprPtr& a : call.args)
          if (!a || !isInert(*a)) return false;
        return true;
      }
      case ExprKind::Binary: {
        auto& bin = static_cast<ast::Binary&>(e);
        // An Is comparison is never treated as inert, even between inert operands.
        return bin.op != Tok::Is && isInert(*bin.left) && isInert(*bin.right);
      }
      case ExprKind::Unary: return isInert(*static_cast<ast::Unary&>(e).operand);
      default: return false;
    }
  }

  // Rewrites x = x + e into an add-assign when e is inert and the statement is not a Set. For
  // example, n = n + 1 matches, while n = 1 + n and n = (n) + 1 do not. It also needs the target
  // node's shape to be Direct or Local.
  StmtPtr tryAddAssign(ast::Assign& a) {
    if (a.isSet || a.target->kind != ExprKind::Name || a.value->kind != ExprKind::Binary) return nullptr;
    auto& bin = static_cast<ast::Binary&>(*a.value);
    if (bin.op != Tok::Plus || bin.left->kind != ExprKind::Name || bin.left->paren) return nullptr;
    auto& name = static_cast<ast::Name&>(*a.target);
    if (static_cast<ast::Name&>(*bin.left).folded != name.folded || !isInert(*bin.right)) return nullptr;
    NodePtr t = target(*a.target);
    if (t->shape != NodeShape::Direct && t->shape != NodeShape::Local) return nullptr;
    return makeAddAssign(std::move(t), expr(*bin.right));
  }

  StmtPtr tryAppend(ast::Assign& a) {
    if (a.isSet || a.target->kind != ExprKind::Name || a.value->kind != ExprKind::Binary) return nullptr;
    auto& name = static_cast<ast::Name&>(*a.target);
    std::vector<ast::Expr*> pieces;
    ast::Expr* cur = a.value.get();
    // x & a & b parses as ((x & a) & b). The walk follows the left side and collects b, then a,
    // until it reaches x. A parenthesised step such as (x & a) & b stops the walk at a Binary
    // node, so no append is made.
    while (cur->kind == ExprKind::Binary && static_cast<ast::Binary*>(cur)->op == Tok::Amp && !cur->paren) {
      auto* bin = static_cast<ast::Binary*>(cur);
      pieces.push_back(bin->right.get());
      cur = bin->left.get();
    }
    if (cur->kind != ExprKind::Name || static_cast<ast::Name*>(cur)->folded != name.folded) return nullptr;
    Binding b = resolve(name.folded, true);
    // A function's own name (its result) is a local too: F = F & ... builds
    // the return value in place.
    if (b.kind != Binding::Local && b.kind != Binding::Result && b.kind != Binding::Global &&
        b.kind != Binding::Field && b.kind != Binding::Pointer)
      return nullptr;
    // Globals holding a procedure or needing a declaration check keep the general assignment.
    if (b.kind == Binding::Global && (b.entry->proc || b.checkDeclared)) return nullptr;
    for (ast::Expr* p : pieces)
      if (!isInert(*p)) return nullptr;
    std::vector<NodePtr> nodes;
    // The pieces were collected right to left, so they are reversed to compile in source order: x
    // & a & b appends a, then b.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) nodes.push_back(expr(**it));
    return makeAppend(target(*a.target), std::move(nodes));
  }

  StmtPtr statement(ast::Stmt& s) {
    switch (s.kind) {
      case StmtKind::Assign: {
        auto& a = static_cast<ast::Assign&>(s);
        if (StmtPtr app = tryAppend(a)) return app;
        if (StmtPtr add = tryAddAssign(a)) return add;
        // The general path compiles the value before the target.
        NodePtr value = expr(*a.value);
        return makeAssign(target(*a.target), std::move(value), a.isSet);
      }
      case StmtKind::Call: {
        auto& c = static_cast<ast::CallStmt&>(s);
        std::vector<NodePtr> args = exprs(c.args);
        bool hasArgs = !c.args.empty();
        NodePtr call;
        if (c.callee->kind == ExprKind::Name) {
          auto& n = static_cast<ast::Name&>(*c.callee);
          Binding b = resolve(n.folded, false, n.name);
          bool variable = b.kind == Binding::Local || b.kind == Binding::Field || b.kind == Binding::Pointer;
          // A global without a procedure, named alone as a statement, is just read through its
          // global node; a frame-cell check is added when the name may be an Execute name.
          if (b.kind == Binding::Global && !b.entry->proc && !hasArgs) {
            call = orFrameName(b, n, makeGlobal(b.entry, b.checkDeclared));
          } else if (variable && !hasArgs) {
            // A local, field or Execute cell named alone goes through makeCallValue, together with
            // its name as written.
            call = makeCallValue(nameValue(n), n.name);
          } else {
            call = applyName(n, std::move(args), c.args);
          }
        } else if (c.callee->kind == ExprKind::Dot) {
          call = dot(static_cast<ast::Dot&>(*c.callee), std::move(args), hasArgs);
        } else {
          NodePtr base = expr(*c.callee);
          call = hasArgs ? makeApplyValue(std::move(base), std::move(args)) : std::move(base);
        }
        return makeCall(std::move(call));
      }
      case StmtKind::Dim: {
        // Inside Execute in a procedure, declareTopLevel has already built these arrays in the
        // frame cells.
        if (scope_->proc) return nullptr;  // a procedure makes its arrays on entry
        std::vector<std::pair<Value*, std::vector<int32_t>>> arrays;
        for (auto& v : static_cast<ast::Dim&>(s).vars)
          if (v.isArray && !v.bounds.empty()) arrays.emplace_back(&in_.global(v.folded, true, v.name)->value, v.bounds);
        if (arrays.empty()) return nullptr;
        return makeDimGlobalArrays(std::move(arrays));
      }
      case StmtKind::Const:
      case StmtKind::Empty:
        return nullptr;
      case StmtKind::ReDim: {
        auto& r = static_cast<ast::ReDim&>(s);
        std::vector<ArrayTarget> items;
        for (auto& item : r.items) {
          ArrayTarget t;
          t.storage = target(*item.target, true);
          t.bounds = exprs(item.bounds);
          t.mayBeFixed = mayHoldFixedArray(*item.target);
          items.push_back(std::move(t));
        }
        return makeReDim(std::move(items), r.preserve);
      }
      case StmtKind::Erase: {
        std::vector<ArrayTarget> targets;
        for (auto& e : static_cast<ast::Erase&>(s).targets) {
          ArrayTarget t;
          t.storage = target(*e);
          t.mayBeFixed = mayHoldFixedArray(*e);
          targets.push_back(std::move(t));
        }
        return makeErase(std::move(targets));
      }
      case StmtKind::If: {
        auto& i = static_cast<ast::If&>(s);
        std::vector<NodePtr> conds = exprs(i.conditions);
        std::vector<Block> blocks;
        for (auto& b : i.blocks) blocks.push_back(block(b));
        std::vector<StmtPtr> elseIfSites;
        // One site for each ElseIf, in order, so each branch keeps its own source position.
        for (auto [line, column] : i.elseIfAt) elseIfSites.push_back(site(line, column));
        return makeIf(std::move(conds), std::move(blocks), block(i.elseBlock), std::move(elseIfSites));
      }
      case StmtKind::Select: {
        auto& sel = static_cast<ast::Select&>(s);
        NodePtr subject = expr(*sel.subject);
        std::vector<CaseClause> cases;
        for (auto& c : sel.cases) {
          CaseClause cc;
          cc.values = exprs(c.values);
          cc.body = block(c.body);
          cc.site = site(c.line, c.column);
          cases.push_back(std::move(cc));
        }
        return makeSelect(std::move(subject), std::move(cases));
      }
      case StmtKind::For: {
        auto& f = static_cast<ast::For&>(s);
        NodePtr var = target(*f.var);
        NodePtr from = expr(*f.from), to = expr(*f.to);
        NodePtr step = f.step ? expr(*f.step) : nullptr;
        return makeFor(std::move(var), std::move(from), std::move(to), std::move(step), block(f.body),
                       site(f.nextLine, f.nextColumn));
      }
      case StmtKind::ForEach: {
        auto& f = static_cast<ast::ForEach&>(s);
        NodePtr var = target(*f.var);
        NodePtr group = expr(*f.group);
        return makeForEach(std::move(var), std::move(group), block(f.body));
      }
      case StmtKind::Do: {
        auto& d = static_cast<ast::Do&>(s);
        NodePtr cond = d.condition ? expr(*d.condition) : nullptr;
        return makeDo(std::move(cond), d.until, d.testAtEnd, block(d.body), site(d.loopLine, d.loopColumn));
      }
      case StmtKind::While: {
        auto& w = static_cast<ast::While&>(s);
        NodePtr cond = expr(*w.condition);
        return makeWhile(std::move(cond), block(w.body));
      }
      case StmtKind::Exit: {
        switch (static_cast<ast::Exit&>(s).what) {
          case ast::ExitKind::Do: return makeExit(Flow::ExitDo);
          case ast::ExitKind::For: return makeExit(Flow::ExitFor);
          // Every other Exit kind (Sub, Function, Property) leaves the procedure.
          default: return makeExit(Flow::ExitProc);
        }
      }
      case StmtKind::OnError: return makeOnError(static_cast<ast::OnError&>(s).resumeNext);
      case StmtKind::With: {
        auto& w = static_cast<ast::With&>(s);
        NodePtr object = expr(*w.object);
        std::function<NodePtr()> slotNode;
        // In a compiled procedure, the With object lives in a new frame slot. At top level, or
        // inside Execute in a procedure, whose frame layout is already fixed, it lives in a cell
        // appended to unit_.hiddenCells.
        if (scope_->proc && !scope_->extras) {
          uint32_t slot = scope_->nextSlot++;
          slotNode = [slot] { return makeLocal(slot); };
        } else {
          unit_.hiddenCells.emplace_back();
          Value* cell = &unit_.hiddenCells.back();
          slotNode = [cell] { return makePointer(cell); };
        }
        NodePtr slot = slotNode();
        // Pushed only while the body compiles, so a nested With's leading dots bind to the inner
        // object, and the outer one's come back after the pop.
        scope_->withSlots.push_back(slotNode);
        Block body = block(w.body);
        scope_->withSlots.pop_back();
        return makeWith(std::move(slot), std::move(object), std::move(body));
      }
      case StmtKind::Randomize: {
        auto& r = static_cast<ast::Randomize&>(s);
        return makeRandomize(r.seed ? expr(*r.seed) : nullptr);
      }
    }
    return nullptr;
  }

  Interp& in_;
  CompiledUnit& unit_;
  bool explicit_;
  Scope* scope_ = nullptr;
  // Snapshots for rollback, at most one per touched entry.
  std::vector<SavedEntry> saved_;
  std::unordered_set<std::u16string> unitNames_;
  // Names the top-level code assigns, loops over or ReDims; isKnownGlobal treats these as known
  // even when undeclared.
  std::unordered_set<std::u16string> unitGlobals_;
  std::vector<std::pair<ast::ProcDecl*, Proc*>> procs_;
  // Class procedures, in declaration order across all classes; compileClassBodies picks each
  // class's own procedures from this list by owner.
  std::vector<std::pair<ast::ProcDecl*, Proc*>> procsInClass_;
  std::vector<std::pair<ast::ClassDecl*, ClassDef*>> classes_;
};

}  // namespace

// Stores the text's Option Explicit on its source, then compiles. On a SyntaxError, globals are
// rolled back before the error propagates, and the half-built unit is freed with its unique_ptr.
std::unique_ptr<CompiledUnit> compileProgram(Interp& in, ast::Program& prog,
                                             std::unique_ptr<SourceUnit> source, bool inCurrentScope) {
  auto unit = std::make_unique<CompiledUnit>();
  source->optionExplicit = prog.optionExplicit;
  unit->source = std::move(source);
  Compiler c(in, *unit, prog.optionExplicit);
  try {
    c.compile(prog, inCurrentScope);
  } catch (const SyntaxError&) {
    c.rollback();
    throw;
  }
  return unit;
}

NodePtr compileExpression(Interp& in, ast::Expr& expr, CompiledUnit& unit) {
  // Always compiles without Option Explicit, and into the caller's unit rather than a new one.
  Compiler c(in, unit, false);
  return c.expressionIn(expr);
}

}  // namespace vbs
