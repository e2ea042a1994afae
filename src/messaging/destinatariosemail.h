#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tenvora {

class BaseDatos;

// The recipient picker ("Seleccionar Destinatarios"): people of one kind,
// all of them or only those of contracts in force, filtered by name,
// surname or e-mail, ordered by surname without regard to case.
class DestinatariosEmail {
public:
    static const QString kTitulo;  // "Seleccionar Destinatarios"
    // "Todos", "Propietarios Activos", ... "Garantes Todos": the positions of Tipo.
    static const QStringList &tipos();
    enum class Tipo {
        Todos, PropietariosActivos, PropietariosTodos, InquilinosActivos, InquilinosTodos, GarantesActivos, GarantesTodos
    };

    struct Fila {
        qint64 id = 0;
        QString nombre;
        QString apellido;
        QString email;
        bool marcada = false;
    };

    // hoy: yyyymmdd, from the clock.
    void cargar(BaseDatos &db, Tipo tipo, const QString &filtro, const QString &hoy);

    const std::vector<Fila> &filas() const { return m_filas; }
    void marcar(int fila, bool marcada) { m_filas.at(static_cast<size_t>(fila)).marcada = marcada; }
    void marcarTodas(bool marcada);
    // "Aceptar": the e-mails of the ticked people joined by ";".
    QString elegidos() const;

private:
    std::vector<Fila> m_filas;
};

}  // namespace tenvora
