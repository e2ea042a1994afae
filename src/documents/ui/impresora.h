#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace tenvora {

class Documento;

// Sends a document to a printer. Pages are placed from the paper's corner
// (full-page mode), so positions in millimetres are the same on paper as in
// the PDF copies.
class Impresora {
public:
    // Prints the range the printer holds (all pages when none was chosen).
    // Returns false with a Spanish message when the printer cannot start.
    static bool imprimir(const Documento &documento, QPrinter &printer, QString *error = nullptr);

    // Asks for the printer with the system's print dialog, then prints.
    // Returns whether something was printed.
    static bool imprimirConDialogo(const Documento &documento, QWidget *padre);

    // Straight to the default printer, without asking (batch receipt runs).
    static bool imprimirDirecto(const Documento &documento, QString *error = nullptr);

    // Paper size and orientation of the document, full page.
    static void prepararImpresora(const Documento &documento, QPrinter &printer);
};

}  // namespace tenvora
