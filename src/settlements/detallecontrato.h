#pragma once

#include "records/administracion.h"
#include "records/contrato.h"
#include "records/inmueble.h"
#include "records/persona.h"
#include "settlements/grillaliquidaciones.h"
#include "settlements/saldocontrato.h"
#include "core/tablalista.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tenvora {

class BaseDatos;
class ConfiguracionLocal;

// A caption and the text shown beside it.
using DatoPanel = std::pair<QString, QString>;

// One person's sub-tab of the contract screen.
struct PanelPersona {
    qint64 id = 0;
    int idtipopersona = 0;
    QString titulo;                      // "Inquilino 1", "Garante 3"...
    std::vector<DatoPanel> datos;        // " Datos Personales "
    std::vector<DatoPanel> contactos;    // " Personas de Contacto "
    std::map<qint64, QString> valoresPersonalizados;  // by field id
    QString email;
    QString telefono1;
};

// The value labels of one " Datos Personalizados " group, three per row.
struct CampoEtiqueta {
    qint64 id = 0;
    QString titulo;  // the field's name + ":"
    int izquierda = 0;  // of the value label
    int arriba = 0;
};
struct GrupoCamposPersonalizados {
    std::vector<CampoEtiqueta> campos;
    int alto = 0;  // 0 when the kind has no fields
    static constexpr int kAnchoValor = 155;
};

// A marker of the time line: a tenant's payment (diamond) or an owner's (circle).
struct MarcadorLineaTemporal {
    bool propietario = false;
    QString fecha;  // yyyymmdd
    QString nota;
    QString hint;
};
struct LineaTemporal {
    QString desde;  // yyyymmdd, the contract's start and end
    QString hasta;
    QString ventanaDesde;  // the days the panel covers: the configured days
    QString ventanaHasta;  // either side of today, widened to take in the markers
    QString hoy;
    std::vector<MarcadorLineaTemporal> marcadores;
};

// Everything the contract screen shows, read without a window: the panels'
// texts, the custom-field labels, the settlement grid's data and the
// balance. The screen is a view over one of these; it is read again after
// every change made from the screen.
class DetalleContrato {
public:
    // Reads the contract and all it shows. Empty when there is no such
    // contract; raises ErrorConversion when its dates cannot make periods.
    // Without conGrilla the grid, the balance and the time line are left to
    // the settlement tab, which reads the rows itself.
    static std::optional<DetalleContrato> cargar(BaseDatos &db, qint64 idcontrato, const ConfiguracionLocal &config,
                                                 const QDate &hoy, bool conGrilla = true);

    // The window's caption and the folder codes.
    QString codigoInternoCompleto() const;
    QString titulo() const;

    TContrato contrato;
    TInmueble inmueble;
    TAdministracion administracion;
    std::vector<PanelPersona> inquilinos;   // 1 or 2
    std::vector<PanelPersona> propietarios;  // 1 or 2
    std::vector<PanelPersona> garantes;     // only those that are set, with their own numbers
    std::vector<std::pair<QString, TPersona>> personasHoja;  // block title and person, sheet order
    std::array<GrupoCamposPersonalizados, 3> camposPersonalizados;  // owners, tenants, guarantors

    // " Inmueble / Administración "
    std::vector<DatoPanel> datosInmueble;
    std::vector<DatoPanel> datosAdministrador;
    std::vector<DatoPanel> datosEncargado;
    // "Contrato": " Datos del Contrato " and the three small groups.
    std::vector<DatoPanel> datosContrato;
    QString contratoInmuebleDireccion;
    QString contratoInmuebleLocalidad;
    std::vector<DatoPanel> contratoPropietario;
    std::vector<DatoPanel> contratoInquilino;

    // Settlement grid and balance, as the settlement tab shows them.
    DatosGrillaLiquidaciones grilla;
    SaldoContrato saldo;
    QString textoSaldo;

    bool alarmaVencimiento = false;
    QString textoAlarmaVencimiento;
    bool calculoIndexacionHabilitado = false;
    int cantidadTareas = 0;
    LineaTemporal lineaTemporal;

    // The printed contract sheet: blocks of caption and text. A person
    // without a name has no block, empty notes none either.
    struct FilaHoja {
        QString bloque;
        QString etiqueta;
        QString valor;
    };
    std::vector<FilaHoja> hojaContrato() const;
    QString tituloHoja() const { return QStringLiteral("Detalle del contrato: ") + inmueble.getDireccionCompleta(); }
    QString subtituloHoja() const { return QStringLiteral("Carpeta: ") + codigoInternoCompleto(); }

    const GrupoCamposPersonalizados &camposDeTipo(int idtipopersona) const
    {
        return camposPersonalizados.at(static_cast<size_t>(idtipopersona - 1));
    }

    static inline const QString kSinGarantes = QStringLiteral(
        "Este contrato no tiene garantes asignados.\r\rPuede agregar garantes haciendo una modificacion del "
        "contrato, en la solapa \"Contrato\".");
    static inline const QString kComoImprimirLiquidaciones = QStringLiteral(
        "¿Como imprimir liquidaciones para inquilino o propietario?\r\rHaga click derecho del mouse sobre una "
        "liquidación y aparecerá un menu con opciones.");

    // The custom fields of one kind of person laid out for the group.
    static GrupoCamposPersonalizados ArmarCamposPersonalizados(BaseDatos &db, int idtipopersona);
    static PanelPersona panelPersona(const TPersona &persona, int idtipopersona, const QString &titulo);

    // Marks the contract for the next portal upload; true when it changed.
    static bool MarcarParaExportar(BaseDatos &db, qint64 idcontrato);
    // Writes the contract's notes in one statement, value bound.
    static void GuardarNotas(BaseDatos &db, qint64 idcontrato, const QString &notas);

    // The contract's workbook: planillas/<id>.xls of the office folder,
    // first copied from planillas/template.xls when missing. The path is
    // returned either way; the opening reports a file that is not there.
    static QString RutaPlanilla(const QString &carpetaOficina, qint64 idcontrato);
    static QString PrepararPlanilla(const QString &carpetaOficina, qint64 idcontrato);

    static LineaTemporal ArmarLineaTemporal(const TContrato &contrato, const std::vector<LiquidacionGrilla> &filas,
                                            const QDate &hoy, int dias);
    // "Exportar Grilla": the grid's lines below the title, separators left
    // out, cells trimmed, under the grid's captions (the hidden row id is not exported).
    static TablaLista TablaExportacionGrilla(const std::vector<FilaGrillaLiquidaciones> &filas, const TImpuestos &impuestos);
    // "Este contrato vence el día ..." for the end-of-contract image.
    static QString TextoVencimiento(const TContrato &contrato, const QDate &hoy);
    // An 11-digit CUIT as xx-xxxxxxxx-x; anything else as given.
    static QString CuitConGuiones(const QString &cuit);
};

}  // namespace tenvora
