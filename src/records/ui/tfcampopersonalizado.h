#pragma once

#include "records/campopersonalizado.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;

namespace tenvora {

class Avisador;
class BaseDatos;

// "Campo Personalizado": the label of a custom person field and the kind
// of person it is for. A new field stores both; editing changes the label
// (and its variable) only, so the kind is shown but not editable.
class TFCampoPersonalizado : public QDialog {
    Q_OBJECT
public:
    // idcampo 0: a new field.
    TFCampoPersonalizado(BaseDatos &db, qint64 idcampo, QWidget *padre = nullptr, Avisador *avisador = nullptr);
    ~TFCampoPersonalizado() override;

    const TCampoPersonalizado &campo() const { return m_campo; }
    // The choices of "Para:" in order, and the kind each stands for.
    static const QStringList &opcionesPara();
    static int tipoDeOpcion(int indice);
    static int opcionDeTipo(int idtipopersona);

    // Opens the dialog; true when the field was stored.
    static bool editar(QWidget *padre, BaseDatos &db, qint64 idcampo = 0);

    static inline const QString kSinNombre = QStringLiteral("Debe ingresar el nombre del campo.");

private:
    void aceptar();

    BaseDatos &m_db;
    TCampoPersonalizado m_campo;
    std::unique_ptr<Avisador> m_avisadorPropio;
    Avisador *m_avisador;
    QLineEdit *m_nombre = nullptr;
    QComboBox *m_para = nullptr;
};

}  // namespace tenvora
