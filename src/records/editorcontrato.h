#pragma once

#include "core/impuestos.h"
#include "core/moneda.h"
#include "core/tablalista.h"
#include "records/cajascontrato.h"
#include "records/contrato.h"
#include "records/persona.h"
#include "records/rangosalquiler.h"
#include "records/servicioscontratomodelo.h"
#include "records/validacioncontrato.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tenvora {

class Avisador;
class BaseDatos;
class ConfiguracionLocal;
class TDModule1;

// What the office's settings decide in the contract editor.
struct ContextoEditorContrato {
    bool usaIclAutomatico = false;  // configuracion_sistema usa_icl_automatico
    bool usaIndexacion = false;     // configuracion_sistema usa_indexacion
    int tipoReciboInquilino = 1;    // new contracts' receipt layouts, 1-based
    int tipoReciboPropietario = 1;
    TMoneda monedaOficina{QStringLiteral("Pesos"), QStringLiteral("$")};
    TImpuestos impuestos;

    static ContextoEditorContrato leer(BaseDatos &db, const ConfiguracionLocal &config);
};

// The contract editor without a window, as the composition of its parts:
// the screen state (the boxes in `cajas`, the people and property chosen,
// the invoice type, the index), the rent ranges (RangosAlquiler), the
// services, the checks of "Aceptar" (ValidacionContrato) and the save, which
// writes the contract, its ranges, the renumbered settlements, its services,
// its alarm row and the audit row in one transaction. Its messages are
// TextosEditorContrato.
class EditorContrato {
public:
    enum class Modo { Alta, Modificacion };
    enum class Resultado { Guardado, Detenido, Error };
    // The person boxes of " Personas ".
    enum class Rol { Inquilino1, Inquilino2, Garante1, Garante2, Garante3 };

    // Alta starts a new contract with the office's defaults and the suggested
    // folder; Modificacion loads idcontrato with its ranges, services and alarm.
    EditorContrato(TDModule1 &modulo, ContextoEditorContrato contexto, Modo modo, qint64 idcontrato = 0);

    Modo modo() const { return m_modo; }
    qint64 idcontrato() const { return m_id; }
    // False when the contract to edit does not exist.
    bool cargado() const { return m_cargado; }
    QString titulo() const;  // "Nuevo Contrato" or "Contratos"
    const ContextoEditorContrato &contexto() const { return m_contexto; }

    // What the user types or picks freely, as it stands.
    CajasContrato cajas;

    // " Personas ": filled only through the pickers.
    void fijarInmueble(qint64 idinmueble);
    qint64 idinmueble() const { return m_idinmueble; }
    QString textoInmueble() const { return m_textoInmueble; }        // calle numero
    QString textoPropietarios() const { return m_textoPropietarios; }  // owner 1 " y " owner 2
    const TPersona &propietario() const { return m_propietario; }   // the property's first owner
    void fijarPersona(Rol rol, qint64 idpersona);
    void quitarPersona(Rol rol) { fijarPersona(rol, 0); }
    qint64 idPersona(Rol rol) const { return m_personas[indice(rol)].id; }
    QString textoPersona(Rol rol) const { return m_personas[indice(rol)].texto; }
    static int tipoPersona(Rol rol);  // the picker's kind: 2 tenant, 3 guarantor
    // "Agregar otro inquilino" / "Agregar otro garante": the boxes shown.
    bool inquilino2Visible() const { return m_inquilino2Visible; }
    int garantesVisibles() const { return m_garantesVisibles; }
    void mostrarOtroInquilino() { m_inquilino2Visible = true; }
    bool mostrarOtroGarante();  // false when the three are shown

    // "Cantidad de Meses": the end becomes the start moved that many months
    // minus one day. False (with the message) without a readable start.
    bool aplicarDuracion(int meses, Avisador &avisador);
    static const QStringList &opcionesDuracion();
    static int mesesDeDuracion(int indice);

    // The fee's invoice. Choosing a type (its position in
    // opcionesTipoFactura) ticks "Factura Electrónica"; none clears it.
    TipoFactura tipoFactura() const { return m_tipoFactura; }
    void fijarTipoFactura(int posicion);
    bool facturaElectronica() const { return m_facturaElectronica; }
    void fijarFacturaElectronica(bool valor);
    bool facturaElectronicaHabilitada() const { return m_tipoFactura != TipoFactura::Ninguna; }
    static const QStringList &opcionesTipoFactura();
    // The note beside the fee for invoices A and B; empty otherwise.
    QString avisoFacturaAB() const;
    // The warning when the invoice type does not suit the owner's tax
    // condition; empty when it does or there is no owner.
    QString advertenciaFacturaPropietario() const;

    // The kind lists of the fee boxes as they show them, and kind <-> position.
    static QStringList opcionesTipoMontoAdmin(const QString &simbolo);
    static TipoMontoAdmin tipoMontoAdminDePosicion(int posicion);
    static int posicionDeTipoMontoAdmin(TipoMontoAdmin tipo);
    static QStringList opcionesTipoMontoPunitorios(const QString &simbolo);
    static TipoMontoPunitorios tipoMontoPunitoriosDePosicion(int posicion);
    static int posicionDeTipoMontoPunitorios(TipoMontoPunitorios tipo);

    RangosAlquiler &rangos() { return m_rangos; }
    const RangosAlquiler &rangos() const { return m_rangos; }
    // The range list with the fees of the boxes as they stand now.
    TablaLista filasRangos() const;

    // "Indexación Mensual:" and "Frecuencia:". The stored usa_icl is the
    // index's own code (0 none, 1 ICL, 2 Casa Propia, 3 IPC).
    struct OpcionIndice {
        int codigo;
        QString texto;
    };
    std::vector<OpcionIndice> opcionesIndice() const;
    bool indiceEditable() const { return m_contexto.usaIclAutomatico; }
    int indice() const { return m_indice; }
    // Changes the index; without one the frequency is cleared. With an
    // Avisador, explains what the choice means. False for a code not offered.
    bool fijarIndice(int codigo, Avisador *avisador = nullptr);
    int frecuencia() const { return m_frecuencia; }
    bool frecuenciaEditable() const { return m_indice != 0; }
    bool fijarFrecuencia(int meses);  // 0 (empty) or one of the offered lengths
    static const QStringList &opcionesFrecuencia();  // "", "1 mes", "2 meses"...
    static int mesesDeFrecuencia(int posicion);
    static int posicionDeFrecuencia(int meses);  // -1 when not offered

    ServiciosContratoModelo &servicios() { return m_servicios; }
    const ServiciosContratoModelo &servicios() const { return m_servicios; }

    // The contract as the screen describes it now (dates stored when readable).
    TContrato contratoEnPantalla() const;
    // The contract as it was opened (Modificacion).
    const std::optional<TContrato> &original() const { return m_original; }
    int liquidacionesAlAbrir() const { return m_liquidacionesAlAbrir; }

    // "Aceptar": the checks of ValidacionContrato, the save and the
    // short-last-period question. Every stop shows its message and keeps the
    // boxes as typed.
    Resultado aceptar(Avisador &avisador, const ResolverConflictoCarpeta &resolver = {});
    bool guardado() const { return m_guardado; }
    // Answered "Yes" to the short-last-period question after the save.
    bool verDetallePeriodos() const { return m_verDetalle; }
    // The contract as saved, read back.
    const std::optional<TContrato> &contratoGuardado() const { return m_guardadoLeido; }

private:
    struct PersonaElegida {
        qint64 id = 0;
        QString texto;
    };
    static size_t indice(Rol rol) { return static_cast<size_t>(rol); }

    void cargar(qint64 idcontrato);
    void cargarPropietarios(qint64 idinmueble);
    bool existe() const;
    qint64 guardar(const TContrato &contrato, const std::optional<RenombreCarpeta> &renombre);
    void releerGuardado(Avisador &avisador);

    TDModule1 &m_modulo;
    ContextoEditorContrato m_contexto;
    Modo m_modo;
    qint64 m_id = 0;
    bool m_cargado = true;
    qint64 m_idinmueble = 0;
    QString m_textoInmueble;
    QString m_textoPropietarios;
    TPersona m_propietario;
    std::array<PersonaElegida, 5> m_personas;
    bool m_inquilino2Visible = false;
    int m_garantesVisibles = 1;
    TipoFactura m_tipoFactura = TipoFactura::Ninguna;
    bool m_facturaElectronica = false;
    RangosAlquiler m_rangos;
    int m_indice = 0;
    int m_frecuencia = 0;
    ServiciosContratoModelo m_servicios;
    std::optional<TContrato> m_original;
    int m_liquidacionesAlAbrir = 0;
    bool m_guardado = false;
    bool m_verDetalle = false;
    std::optional<TContrato> m_guardadoLeido;
};

}  // namespace tenvora
