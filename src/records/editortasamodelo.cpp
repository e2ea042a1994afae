/*
 * Edits one bill through text boxes and a state selection, all filled from a TTasa.
 * construirRegistro turns the boxes back into a record. guardar writes that record, choosing
 * delete, update, insert or nothing from the mode and from whether the state is Deshabilitado.
 * After a save, the editor's mode and record follow what the database now holds.
 */
#include "records/editortasamodelo.h"

#include "core/basedatos.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "records/tasacontratomodelo.h"

namespace tenvora {

EditorTasaModelo::EditorTasaModelo(Modo modo, TTasa tasa)
    : m_modo(modo),
      m_tasa(std::move(tasa)),
      m_estado(m_tasa.estado),
      m_monto(TasaContratoModelo::textoMonto(m_tasa.monto)),
      m_fecha(m_tasa.fechaVencimientoDDMMAAAA()),
      m_nota(m_tasa.nota)
{
}

QString EditorTasaModelo::textoPeriodo() const
{
    return NombreMesAnio(m_tasa.periodo);
}

QString EditorTasaModelo::validar() const
{
    const QString fecha = m_fecha.trimmed();
    // An empty box is allowed and is stored as no due date.
    if (!fecha.isEmpty() && !EsFechaValida(fecha))
        return kFechaInvalida;
    return {};
}

TTasa EditorTasaModelo::construirRegistro() const
{
    TTasa registro = m_tasa;
    const QString fecha = m_fecha.trimmed();
    registro.fecha_vencimiento = fecha.isEmpty() ? QString() : FechaAAAAMMDD(fecha);
    registro.monto = TasaContratoModelo::montoDeTexto(m_monto);
    registro.nota = m_nota.trimmed();
    registro.estado = m_estado.estado();
    return registro;
}

EditorTasaModelo::Resultado EditorTasaModelo::guardar(BaseDatos &db)
{
    // Validation runs before the transaction is opened, so a bad date touches nothing.
    if (const QString error = validar(); !error.isEmpty())
        throw ErrorConversion(error);
    TTasa registro = construirRegistro();
    // Deshabilitado means the bill is not tracked, so its row must not exist.
    const bool seguida = registro.estado != EstadoTasa::Deshabilitado;
    const Parametros valores{{QStringLiteral(":idtipotasa"), registro.idtipotasa},
                             {QStringLiteral(":idliquidacion"), registro.idliquidacion},
                             {QStringLiteral(":monto"), registro.monto},
                             {QStringLiteral(":fecha_vencimiento"), registro.fecha_vencimiento},
                             {QStringLiteral(":nota"), registro.nota},
                             {QStringLiteral(":estado"), registro.estado},
                             {QStringLiteral(":hoy"), FechaHoy()}};

    Resultado resultado = Resultado::SinCambios;
    // Every write happens between this line and confirmar. An exception from a write skips
    // confirmar and also the updates to the editor's state below.
    Transaccion transaccion(db);
    // In Alta a Deshabilitado state matches neither branch and stays SinCambios, with no write.
    if (m_modo == Modo::Mod && !seguida) {
        db.ejecutar(QStringLiteral("DELETE FROM tasas WHERE id = :id"), {{QStringLiteral(":id"), registro.id}});
        resultado = Resultado::Borrada;
    } else if (seguida) {
        int cambiadas = 0;
        if (m_modo == Modo::Mod) {
            Parametros parametros = valores;
            parametros.emplace_back(QStringLiteral(":id"), registro.id);
            cambiadas = db.ejecutar(QStringLiteral("UPDATE tasas SET idtipotasa = :idtipotasa, idliquidacion = :idliquidacion,"
                                                   " monto = :monto, fecha_vencimiento = :fecha_vencimiento, nota = :nota,"
                                                   " estado = :estado, fecha_actualizacion = :hoy WHERE id = :id"),
                                    parametros);
            resultado = Resultado::Actualizada;
        }
        // A bill removed meanwhile is written again rather than lost.
        if (cambiadas == 0) {
            // In Alta cambiadas is still 0, so this is the insert path. In Mod, an Actualizada
            // result is replaced by Insertada. New rows start with presentada and entregada set to
            // 0.
            registro.id = db.insertar(
                QStringLiteral("INSERT INTO tasas (idtipotasa, idliquidacion, monto, fecha_vencimiento, nota, estado,"
                               " fecha_actualizacion, presentada, entregada)"
                               " VALUES (:idtipotasa, :idliquidacion, :monto, :fecha_vencimiento, :nota, :estado, :hoy, 0, 0)"),
                valores);
            resultado = Resultado::Insertada;
        }
    }
    transaccion.confirmar();

    // After a delete the id is cleared and the mode becomes Alta, so a later save inserts a new
    // row.
    if (resultado == Resultado::Borrada) {
        registro.id = 0;
        m_modo = Modo::Alta;
    } else if (resultado != Resultado::SinCambios) {
        registro.fecha_actualizacion = FechaHoy();
        m_modo = Modo::Mod;
    }
    // Even with SinCambios the typed values are kept as the current record.
    m_tasa = registro;
    return resultado;
}

}  // namespace tenvora
