#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace tenvora {

class Avisador;
class BaseDatos;
class TDModule1;

// The task editor "Nueva Tarea / Nota" / "Modificar Tarea / Nota" without its
// window: the boxes as the user sees them, the reminder section that the
// reminder box switches on and off, and "Aceptar", which checks the dates and
// writes the task with its reminder codes. The window and tenvora-cli drive
// the same object.
class ModeloNuevaTarea {
public:
    enum class Modo { Alta, Mod };
    // The two reminder choices; neither is chosen until the reminder box is ticked.
    enum class Eleccion { Ninguna, Siempre, Desde };

    static inline const QString kTituloAlta = QStringLiteral("Nueva Tarea / Nota");
    static inline const QString kTituloMod = QStringLiteral("Modificar Tarea / Nota");
    static inline const QString kFechaInvalida =
        QStringLiteral("La fecha de la tarea es inválida. Por favor revisar el valor ingresado.");
    static inline const QString kFechaRecordatorioInvalida =
        QStringLiteral("La fecha del recordatorio es inválida. Por favor revisar el valor ingresado.");

    // A new task of the contract dated hoy, without reminder.
    static ModeloNuevaTarea alta(qint64 idcontrato, const QDate &hoy);
    // The task as stored; empty when there is no such task.
    static std::optional<ModeloNuevaTarea> modificar(BaseDatos &db, qint64 idtarea);

    Modo modo() const { return m_modo; }
    QString titulo() const { return m_modo == Modo::Alta ? kTituloAlta : kTituloMod; }
    qint64 idcontrato() const { return m_idcontrato; }
    qint64 idtarea() const { return m_idtarea; }

    // The boxes. Dates are display dates dd/mm/yyyy; the text keeps the
    // office's line breaks ("\r\n").
    QString fecha;
    QString concepto;
    QString fechaRecordatorio;
    Eleccion eleccion = Eleccion::Ninguna;
    bool global = false;

    bool recordar() const { return m_recordar; }
    // Ticking the reminder box enables its section and chooses "Siempre" when
    // nothing was chosen; clearing it disables the section.
    void setRecordar(bool recordar);
    bool seccionHabilitada() const { return m_recordar; }

    // recordar and recordar_global as the boxes give them: both 0 without
    // reminder; 1 for "Siempre", the date yyyymmdd for "A partir de esta
    // fecha:", the global one the same or 0.
    qint64 codigoRecordar() const;
    qint64 codigoRecordarGlobal() const;

    // "Aceptar": a date that is not a day is told through the Avisador and
    // nothing is written. Otherwise the task is written and audited in one
    // transaction; its id is returned.
    std::optional<qint64> aceptar(TDModule1 &modulo, Avisador &avisador);

private:
    ModeloNuevaTarea(Modo modo, qint64 idcontrato, qint64 idtarea) : m_modo(modo), m_idcontrato(idcontrato), m_idtarea(idtarea) {}

    Modo m_modo;
    qint64 m_idcontrato;
    qint64 m_idtarea;
    bool m_recordar = false;
};

}  // namespace tenvora
