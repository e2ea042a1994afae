#pragma once

#include "messaging/recordatoriospago.h"
#include "messaging/ui/opcionesventanasemail.h"

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace tenvora {

class TDModule1;

// "Enviar Mail Masivo": a view over RecordatoriosPago, built once when the
// window opens. Each tab lists one kind with its tick boxes and counts; the
// send makes one mass request per kind ticked and logs what the server
// confirmed, then closes the window.
class TFEnviarMailsMasivos : public QDialog {
    Q_OBJECT
public:
    TFEnviarMailsMasivos(TDModule1 &modulo, QWidget *padre = nullptr, OpcionesVentanasEmail opciones = {});
    ~TFEnviarMailsMasivos() override;

    // "Enviar email a registros seleccionados".
    void enviar();
    // "Mail de Prueba (por pago vencido)".
    void mailDePrueba();
    // The links above each list.
    void marcarTodos(EmailSistema tipo);
    void marcarConEmail(EmailSistema tipo);
    void desmarcar(EmailSistema tipo);

    QTreeWidget *lista(EmailSistema tipo) const { return m_listas[indice(tipo)]; }
    QLabel *seleccionados(EmailSistema tipo) const { return m_seleccionados[indice(tipo)]; }
    QLabel *nota(EmailSistema tipo) const { return m_notas[indice(tipo)]; }
    QTabWidget *pestanas() const { return m_pestanas; }
    const RecordatoriosPago &recordatorios() const { return m_recordatorios; }

private:
    static size_t indice(EmailSistema tipo) { return tipo == EmailSistema::RecordatorioPago ? 0 : 1; }
    QWidget *crearPestana(EmailSistema tipo);
    void llenar(EmailSistema tipo);
    void mostrarMarcas(EmailSistema tipo);
    // One kind's send; false when its configuration stopped it.
    bool enviarTipo(EmailSistema tipo);

    TDModule1 &m_modulo;
    OpcionesVentanasEmail m_opciones;
    AjustesEmail m_ajustes;
    std::unique_ptr<Avisador> m_avisadorPropio;
    Avisador *m_avisador;
    RecordatoriosPago m_recordatorios;
    QTabWidget *m_pestanas = nullptr;
    std::array<QTreeWidget *, 2> m_listas{};
    std::array<QLabel *, 2> m_seleccionados{};
    std::array<QLabel *, 2> m_notas{};
    std::array<QLabel *, 2> m_totales{};
};

}  // namespace tenvora
