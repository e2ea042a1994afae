#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace tenvora {

class Avisador;
class BaseDatos;
class TDModule1;

// One row of the task lists as the screen shows it.
struct FilaTarea {
    qint64 id = 0;
    qint64 idcontrato = 0;
    QString fecha;        // dd/mm/yyyy
    QString concepto;     // on one line, " -- " between its lines
    QString inmueble;     // global list only: street, number, floor, flat
    QString propietario;  // global list only: the property's first owner
    QString recordar;     // "", "Siempre" or dd/mm/yyyy, with " (global)" when it reminds at start-up too

    // Drawn on yellow: it reminds.
    bool resaltada() const { return !recordar.trimmed().isEmpty(); }
};

// The screen "Tareas / Notas" without its window: the tasks of one contract,
// or (contract 0) the global reminders due at start-up, and the actions of
// its pop-up menu and buttons. Every change is written at once; the list is
// read again after it.
class TareasContrato {
public:
    static inline const QString kTitulo = QStringLiteral("Tareas / Notas");
    // Line breaks at "\r".
    static const QString kTexto;
    static inline const QString kPreguntaEliminar = QStringLiteral("¿Desea eliminar esta tarea?");
    static inline const QString kPreguntaLimpiar =
        QStringLiteral("Se eliminaran todos los recordatorios de las tareas. ¿Desea continuar?");
    static inline const QString kBotonLimpiar = QStringLiteral("Limpiar todos los \"Recordatorios\"");

    struct Columna {
        QString titulo;
        int ancho;
    };
    // "Fecha", "Concepto", "Recordar"; the global list adds "Inmueble" and "Propietario".
    static const std::vector<Columna> &columnas(bool global);
    // The texts of a row under those columns.
    static QStringList textos(const FilaTarea &fila, bool global);

    // hoy is yyyymmdd: the day the global list's reminders are due by.
    TareasContrato(TDModule1 &modulo, qint64 idcontrato, const QString &hoy);

    qint64 idcontrato() const { return m_idcontrato; }
    bool global() const { return m_idcontrato == 0; }

    // ListarTareas: the contract's tasks, newest first, or the global list.
    void listar();
    const std::vector<FilaTarea> &filas() const { return m_filas; }

    // The pop-up menu offers to remind a row without a reminder, and to stop
    // reminding one that has it.
    static bool puedeRecordar(const FilaTarea &fila) { return !fila.resaltada(); }

    // "Recordar esta tarea": reminds always when the contract is opened.
    void recordar(qint64 idtarea);
    // "No volver a recordar esta tarea": neither on opening nor at start-up.
    void noVolverARecordar(qint64 idtarea);
    // "Eliminar Tarea" after the question; audited. False when not deleted.
    bool eliminar(Avisador &avisador, qint64 idtarea);
    // The button that clears every reminder of the contract, after the question.
    bool limpiarRecordatorios(Avisador &avisador);

    // The contract's tasks of every kind, and whether one of them reminds on
    // opening the contract by hoy (yyyymmdd).
    static int CantidadTareas(BaseDatos &db, qint64 idcontrato);
    static bool HayRecordatorioVencido(BaseDatos &db, qint64 idcontrato, const QString &hoy);

    // The texts the lists show.
    static QString TextoConcepto(const QString &concepto);
    static QString TextoRecordar(const QString &recordar, const QString &recordarGlobal);

private:
    TDModule1 &m_modulo;
    qint64 m_idcontrato;
    QString m_hoy;
    std::vector<FilaTarea> m_filas;
};

}  // namespace tenvora
