#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace tenvora {

class BaseDatos;

// A message left in the database to be shown once at start-up.
struct MensajeInformativo {
    qint64 id = 0;
    QString ventana;  // caption of the window
    QString titulo1;  // above the body
    QString cuerpo;   // line breaks as "\r\n"
    QString titulo2;  // below the body
};

// The unread rows of mensajes_informativos: shown once, then marked read.
class MensajesInformativos {
public:
    explicit MensajesInformativos(BaseDatos &db) : m_db(db) {}

    // Unread messages in id order, bodies ready to show.
    std::vector<MensajeInformativo> pendientes();
    // Marks the unread messages up to that id read with the database's
    // current date-time (a message that arrives meanwhile stays unread).
    void marcarLeidos(qint64 hastaId);
    // Shows each unread message through mostrar, then marks them read.
    // Returns how many were shown.
    int mostrarPendientes(const std::function<void(const MensajeInformativo &)> &mostrar);

    // Every kind of line break and the two characters backslash-n become "\r\n".
    static QString normalizarCuerpo(const QString &cuerpo);

private:
    BaseDatos &m_db;
};

}  // namespace tenvora
