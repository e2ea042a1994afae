#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

class QDialog;
class QLabel;

namespace tenvora {

// A small "please wait" window that stays on top while a long task runs on
// the same thread. It blocks nothing; Abrir and Actualizar let the pending
// paint events through so the text shows before the task goes on. Beside the
// window it keeps a list of lines a task can gather and show at once.
class TModalTemp {
public:
    explicit TModalTemp(const QString &mensaje, bool abrir = true);
    ~TModalTemp();
    TModalTemp(const TModalTemp &) = delete;
    TModalTemp &operator=(const TModalTemp &) = delete;

    void Abrir();
    // Shows mensaje alone; the lines become [mensaje].
    void Actualizar(const QString &mensaje);
    // Adds mensaje as a new line of the shown text and of the lines.
    void AgregarMensaje(const QString &mensaje);
    void agregarLineas(const QString &mensaje);
    void limpiarLineas();
    // Shows all the lines.
    void mostrarLineas();
    void Ocultar();
    // Closes and releases the window; the other calls then do nothing.
    void Cerrar();

    const QStringList &lineas() const { return m_lineas; }
    QDialog *ventana() const { return m_ventana; }

    static constexpr int kAncho = 300;
    static constexpr int kMargenTexto = 20;  // each side: the text is 40 px narrower

private:
    void mostrarTexto(const QString &texto);
    void pintar();

    QPointer<QDialog> m_ventana;
    QLabel *m_texto = nullptr;
    QStringList m_lineas;
};

}  // namespace tenvora
