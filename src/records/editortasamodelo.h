#pragma once

#include "records/estadotasa.h"
#include "records/tasa.h"

#include <QString>

namespace tenvora {

class BaseDatos;

// The bill editor ("Editar Tasa") without its window: one kind of one
// settlement, either a bill not stored yet (Alta) or a stored one (Mod).
class EditorTasaModelo {
public:
    enum class Modo { Alta, Mod };
    // What Aceptar did to the database.
    enum class Resultado { Insertada, Actualizada, Borrada, SinCambios };

    // tasa gives the kind, the settlement, its name and period and, in Mod,
    // the stored row's id and values.
    EditorTasaModelo(Modo modo, TTasa tasa);

    Modo modo() const { return m_modo; }
    const TTasa &tasa() const { return m_tasa; }
    QString textoTasa() const { return m_tasa.nombre; }
    QString textoPeriodo() const;  // "Marzo 2024"

    SeleccionEstadoTasa &estado() { return m_estado; }
    const SeleccionEstadoTasa &estado() const { return m_estado; }
    const QString &montoTexto() const { return m_monto; }
    void fijarMontoTexto(const QString &texto) { m_monto = texto; }
    // Display date dd/mm/yyyy; empty for none.
    const QString &fechaVencimientoTexto() const { return m_fecha; }
    void fijarFechaVencimientoTexto(const QString &texto) { m_fecha = texto; }
    const QString &nota() const { return m_nota; }
    void fijarNota(const QString &texto) { m_nota = texto; }

    // The message that stops Aceptar; empty when the boxes can be saved.
    QString validar() const;

    // The bill the boxes describe: kind and settlement from the caller, the
    // due date as a stored date (empty when the box is empty), the amount
    // when the box holds a number (else 0), the trimmed note and the state.
    TTasa construirRegistro() const;

    // Aceptar, in one transaction. Mod: a tracked state updates the row
    // (with today as its last edit), state 0 deletes it. Alta: a tracked
    // state inserts the row, state 0 writes nothing. After an insert the
    // editor holds the new row (Mod). Raises ErrorConversion when validar()
    // has a message, ErrorSql when the database fails (nothing is kept).
    Resultado guardar(BaseDatos &db);

    static inline const QString kFechaInvalida =
        QStringLiteral("La fecha de vencimiento no es válida (dd/mm/aaaa).");

private:
    Modo m_modo;
    TTasa m_tasa;
    SeleccionEstadoTasa m_estado;
    QString m_monto;
    QString m_fecha;
    QString m_nota;
};

}  // namespace tenvora
