#pragma once
// Readable C++ type names for messages: the full name with namespaces ("engine::AudioClip")
// and the short name without them ("AudioClip"). cv-qualifiers are ignored.
#include <string>
#include <typeinfo>

std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() { return FullTypeName(typeid(T)); }
template <class T>
std::string ShortTypeName() { return ShortTypeName(typeid(T)); }
