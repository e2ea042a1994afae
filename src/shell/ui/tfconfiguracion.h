#pragma once

#include "core/configuracionlocal.h"
#include "core/ui/ejecutardialogo.h"
#include "documents/plantillasrecibo.h"
#include "shell/configuraciongeneral.h"
#include "shell/rutasoficina.h"

#include <QColor>
#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace tenvora {

class Avisador;
class ConfiguracionLocal;
class TDModule1;

// A page of "Configuración" that another subsystem builds (the e-mail
// sender and templates, the voucher issuers): its widget, and what it does
// when "Aceptar" has written the dialog's own fields.
struct PaginaConfiguracion {
    QWidget *widget = nullptr;
    std::function<void()> aceptar;
};
enum class PaginaExterna { EmailsGeneral, EmailsGenerales, EmailsContrato, EmailsSistema, ComprobantesElectronicos };
using FabricaPaginaConfiguracion = std::function<PaginaConfiguracion(QWidget *padre)>;

// "Configuración": the tree of pages on the left, the chosen page on the
// right and "Aceptar". The fields are those of ModeloConfiguracion; the
// close box leaves without writing them. Pictures, letterheads and custom
// fields change at once, as their buttons say.
class TFConfiguracion : public QDialog {
    Q_OBJECT
public:
    struct Opciones {
        Avisador *avisador = nullptr;  // message boxes over this window when null
        EjecutarDialogo ejecutar;      // the editors and previews it opens
        // Pages built elsewhere; an entry without one shows that it is not available yet.
        std::map<PaginaExterna, FabricaPaginaConfiguracion> paginas;
        // Choosers, answered by tests; the standard dialogs when empty.
        std::function<std::optional<QColor>(const QColor &actual)> elegirColor;
        std::function<QString(const QString &filtro)> elegirImagen;
        std::function<QString()> elegirCarpeta;
        std::function<std::optional<QString>(PlantillaRecibo, const QString &texto)> editarTexto;
    };

    TFConfiguracion(TDModule1 &modulo, const ConfiguracionLocal &config, const RutasOficina &rutas, QWidget *padre,
                    Opciones opciones);
    TFConfiguracion(TDModule1 &modulo, const ConfiguracionLocal &config, const RutasOficina &rutas,
                    QWidget *padre = nullptr)
        : TFConfiguracion(modulo, config, rutas, padre, Opciones())
    {
    }
    ~TFConfiguracion() override;

    ModeloConfiguracion &modelo() { return m_modelo; }
    QTreeWidget *arbol() const { return m_arbol; }
    QStackedWidget *paginas() const { return m_paginas; }
    // The page a tree entry shows ("Recibo T2 - Preimpreso/Para Inquilino"); null when there is none.
    QWidget *pagina(const QString &camino) const;
    void mostrar(const QString &camino);
    // The widget showing a field of the model.
    QWidget *campo(const QString &clave) const;
    QLabel *avisoTiposRecibo() const { return m_avisoTipos; }

    // "Aceptar": true when the fields were written and the window closed.
    bool aceptar();
    void desbloquearImpuestos();
    void coloresPorDefecto();
    void coloresRecibosPorDefecto();

private:
    struct Enlace {
        QString clave;
        QWidget *widget;
        std::function<QString()> leer;
        std::function<void(const QString &)> mostrar;
    };

    const Enlace *enlace(const QString &clave) const;
    QString valorCampo(const QString &clave) const;
    void restablecerColores(ColorIni desde, ColorIni hasta);
    QWidget *nuevaPagina(const QString &encabezado, QVBoxLayout *&cuerpo);
    QTreeWidgetItem *entrada(QTreeWidgetItem *padre, const QString &titulo, QWidget *pagina = nullptr);
    void construirArbol();
    void mostrarValores();
    void actualizarEstados();

    QLineEdit *texto(const QString &clave);
    QCheckBox *casilla(const QString &clave, const QString &titulo);
    QComboBox *lista(const QString &clave, const QStringList &textos, const QStringList &valores);
    QWidget *opciones(const QString &clave, const QStringList &textos, const QStringList &valores);
    QPushButton *muestraColor(const QString &clave);
    QWidget *textoPlantilla(PlantillaRecibo plantilla, const QString &boton);

    QWidget *paginaDatosGenerales();
    QWidget *paginaAlarmas();
    QWidget *paginaDetallesContratos();
    QWidget *paginaCamposPersonalizados();
    QWidget *paginaColoresListado();
    QWidget *paginaNombresImpuestos();
    QWidget *paginaColoresImpuestos();
    QWidget *paginaImpresiones();
    QWidget *paginaLogoFirma();
    QWidget *paginaMembrete();
    QWidget *paginaT1Configuracion();
    QWidget *paginaTexto(PlantillaRecibo plantilla, const QString &encabezado);
    QWidget *paginaMembreteEspecial(bool propietario);
    QWidget *paginaT2Configuracion();
    QWidget *paginaT2Disposicion(bool propietario);
    QWidget *paginaBackup();
    QWidget *paginaServiciosOnline();
    QWidget *paginaExterna(PaginaExterna id, const QString &encabezado);

    void recargarCampos();
    void cambiarImagen(bool logo);
    void quitarImagen(bool logo);
    void mostrarImagenes();
    void modificarMembrete(const QString &columna);
    void textoDefectoConX();
    void verMembreteEnRecibo(bool propietario);
    void verDisposicionT2(bool propietario);

    TDModule1 &m_modulo;
    const ConfiguracionLocal &m_config;
    RutasOficina m_rutas;
    Opciones m_opciones;
    std::unique_ptr<Avisador> m_avisadorPropio;
    Avisador *m_avisador;
    ModeloConfiguracion m_modelo;
    std::vector<Enlace> m_enlaces;
    std::vector<std::function<void()>> m_aceptarExternas;
    std::map<QString, QWidget *> m_paginasPorCamino;
    QTreeWidget *m_arbol = nullptr;
    QStackedWidget *m_paginas = nullptr;
    QPushButton *m_aceptar = nullptr;
    QLabel *m_avisoTipos = nullptr;
    QLabel *m_logo = nullptr;
    QLabel *m_firma = nullptr;
    QTreeWidget *m_campos = nullptr;
    std::vector<QWidget *> m_camposImpuestos;
};

}  // namespace tenvora
