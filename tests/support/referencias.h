#pragma once

#include <QString>

#include <gtest/gtest.h>

namespace tenvora::prueba {

// A file as a spreadsheet export writes it (Windows-1252, or UTF-8 after a
// byte-order mark), decoded.
QString LeerTextoExportado(const QString &archivo);

// Compares a text with the reference file tests/data/<nombre>. With
// TENVORA_ACTUALIZAR_REFERENCIAS=1 a different reference is rewritten with
// the text instead, to be read over before it is committed.
::testing::AssertionResult CoincideConReferencia(const QString &texto, const QString &nombre);

}  // namespace tenvora::prueba
