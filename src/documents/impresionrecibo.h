#pragma once

#include "documents/cifrasrecibo.h"
#include "documents/configuracionrecibos.h"
#include "documents/contextorecibo.h"
#include "documents/documento.h"
#include "records/tasa.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tenvora {

class Avisador;
class TDModule1;

// The fields of the pre-print dialogs, "Impresión Recibo" (T1) and
// "Impresion Recibo T2", as the user leaves them.
struct PreImpresionRecibo {
    // Both dialogs.
    std::vector<TTasa> tasas;  // " Impuestos / Servicios ", marked on "Aceptar" when marcarTasas
    bool marcarTasas = true;
    bool actualizarFechaPago = false;

    // " Recibos A Imprimir ", " Observaciones " and the receipt text (T1).
    bool original = true;
    bool duplicado = true;
    QString notasManual;
    QString notasAuto;
    bool guardarNotas = false;
    QString texto;

    // The form's fields (T2).
    QString senor;
    QString direccion;
    QString iva;
    QString cuit;
    QString total;
    QString detalle;
    QString fecha;

    void quitarTasa(int indice);  // "X"
    void borrarTasas() { tasas.clear(); }  // "Borrar Todos"
};

// One receipt printed from the settlement grid's "Imprimir Recibo" menu for
// one row: the tenant's rent receipt, the owner's rent receipt (partial or
// total) or the owner's commission receipt, in the family the contract
// says. The window and tenvora-cli drive it alike:
//   preparar  asks what the menu asks and fills the dialog;
//   aceptar   writes what the dialog says (notes, settlement dates, taxes),
//             takes the tenant's receipt number and builds the receipt;
//   finalizar after the preview: the audit line, the receipt marks and the
//             PDF copy.
// Cancelling the dialog (not calling aceptar) writes nothing.
class ImpresionRecibo {
public:
    enum class Pedido { Inquilino, PropietarioParcial, PropietarioTotal, Honorarios };

    static inline const QString kMontoMenor = QStringLiteral(
        "El monto pagado es menor a la deuda correspondiente al mes seleccionado.\r¿Está seguro que deseas imprimir "
        "el recibo?");
    static inline const QString kTotalTrasParcial = QStringLiteral(
        "Atención\rUd. eligió imprimir un Recibo Total al propietario, y previamente ya se ha emitido un recibo "
        "parcial del mismo mes.\rSi lo que quiere es emitir el recibo parcial faltante, cancele esta operación y "
        "seleccione Recibo Parcial, \r\r¿Desea continuar con la impresión?");
    static inline const QString kSinComprobantesElectronicos = QStringLiteral(
        "Los comprobantes electrónicos (recibos T3) todavía no están configurados en este sistema.");
    static inline const QString kSinReciboHonorarios =
        QStringLiteral("El contrato no emite un recibo de honorarios aparte para el propietario.");

    // Reads the row, decides the family and the amount and asks what the
    // menu asks (a month not fully paid, a total after a partial). Empty when
    // nothing is to be printed: the user said no, or a message told why.
    static std::unique_ptr<ImpresionRecibo> preparar(TDModule1 &modulo, Avisador &avisador,
                                                     const ConfiguracionRecibos &config, qint64 idliquidacion,
                                                     Pedido pedido);

    FamiliaRecibo familia() const { return m_familia; }
    bool paraPropietario() const { return m_pedido != Pedido::Inquilino; }
    const ContextoRecibo &contexto() const { return m_contexto; }
    const CifrasMesRecibo &cifras() const { return m_cifras; }

    // Texts of the dialog besides its fields.
    QString titulo() const;       // "Impresión Recibo" / "Impresion Recibo T2"
    QString parte() const;        // "Inquilino" / "Propietario"
    QString cuota() const;        // "3/24"
    QString mesPeriodo() const;   // "Marzo 2024 (15/03/2024 - 14/04/2024)"
    QString textoMarcarTasas() const;
    PreImpresionRecibo &dialogo() { return m_dialogo; }
    const PreImpresionRecibo &dialogo() const { return m_dialogo; }

    void aceptar();
    const Documento &documento() const { return *m_documento; }
    void finalizar();

    // What was printed.
    std::optional<qint32> numero() const { return m_numero; }
    Monto monto() const { return m_monto; }
    QString textoImpreso() const;
    QString archivoPdf() const { return m_archivoPdf; }  // relative to the office folder; empty until finalizar

private:
    ImpresionRecibo(TDModule1 &modulo, Avisador &avisador, const ConfiguracionRecibos &config, Pedido pedido);
    bool decidir();
    bool preguntar();
    void llenarDialogo();
    bool esHonorarios() const { return m_pedido == Pedido::Honorarios; }
    void armarDocumento();

    TDModule1 &m_modulo;
    Avisador &m_avisador;
    const ConfiguracionRecibos &m_config;
    Pedido m_pedido;
    ContextoRecibo m_contexto;
    CifrasMesRecibo m_cifras;
    FamiliaRecibo m_familia = FamiliaRecibo::T1;
    bool m_parcial = false;
    bool m_descontarHonorarios = false;
    Monto m_monto;
    PreImpresionRecibo m_dialogo;
    std::optional<qint32> m_numero;
    std::unique_ptr<DocumentoPaginas> m_documento;
    QString m_archivoPdf;
};

}  // namespace tenvora
