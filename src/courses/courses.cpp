/*
 * Lists the four course definitions in a fixed order, beginner first, each by the address of its
 * course() static.
 */
#include "courses/courses.h"

#include "courses/advanced/advanced.h"
#include "courses/beginner/beginner.h"
#include "courses/intermediate/intermediate.h"
#include "courses/threephase/threephase.h"

namespace kairo {

std::span<const CourseDefinition* const> courses() {
  static const CourseDefinition* const list[] = {
      &beginner::course(),
      &intermediate::course(),
      &advanced::course(),
      &threephase::course(),
  };
  return list;
}

}  // namespace kairo
