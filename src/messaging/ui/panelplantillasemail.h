#pragma once

#include "core/ui/ejecutardialogo.h"
#include "messaging/email.h"

#include <QWidget>

#include <vector>

class QPushButton;
class QTreeWidget;

namespace tenvora {

class Avisador;
class BaseDatos;

// One of the settings dialog's template lists: " Emails Generales ",
// " Emails Desde Contrato " or " Emails De Sistema ", with "Nuevo",
// "Modificar" (or a double click) and "Borrar"; system templates can only be
// modified. Each action opens "Confección de Email" and reloads the list.
class PanelPlantillasEmail : public QWidget {
    Q_OBJECT
public:
    // ambito: kAmbitoGeneral, kAmbitoContrato or kAmbitoSistema.
    PanelPlantillasEmail(BaseDatos &db, const QString &ambito, Avisador &avisador, EjecutarDialogo ejecutar = {},
                         QWidget *padre = nullptr);

    void recargar();
    void nuevo();
    void modificar();
    void borrar();

    QTreeWidget *lista() const { return m_lista; }
    QPushButton *boton(const QString &texto) const;

private:
    BaseDatos &m_db;
    QString m_ambito;
    Avisador &m_avisador;
    EjecutarDialogo m_ejecutar;
    std::vector<TEmail> m_plantillas;
    QTreeWidget *m_lista = nullptr;
};

}  // namespace tenvora
