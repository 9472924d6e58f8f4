#pragma once

// What a class knows of itself at run time.
struct CRuntimeClass {
  const char* name;
  const CRuntimeClass* base;
};

// The root of the framework's classes. A class without a record of its own answers with its base's.
class CObject {
 public:
  static constexpr CRuntimeClass kClass{"CObject", nullptr};
  virtual const CRuntimeClass* GetRuntimeClass() const { return &kClass; }

  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
  virtual ~CObject() = default;

  bool IsKindOf(const CRuntimeClass& wanted) const {
    for (const CRuntimeClass* each = GetRuntimeClass(); each != nullptr; each = each->base) {
      if (each == &wanted) {
        return true;
      }
    }
    return false;
  }

 protected:
  CObject() = default;
};
