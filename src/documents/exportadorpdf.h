#pragma once

#include <QString>

class QIODevice;

namespace tenvora {

class Documento;

// Writes a document as PDF without asking anything (the receipt copies kept
// under the office folder, "Exportar PDF" of the preview).
class ExportadorPdf {
public:
    // Creates the file's folder when missing. Returns false with a Spanish
    // message when the file cannot be written; nothing is retried.
    static bool escribir(const Documento &documento, const QString &archivo, QString *error = nullptr);
    static bool escribir(const Documento &documento, QIODevice *destino, QString *error = nullptr);

    static constexpr int kResolucion = 1200;
};

}  // namespace tenvora
