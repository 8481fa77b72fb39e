#pragma once
#include <QString>

// A device vendor's shared library opened at run time; closed when the object goes.
namespace qelt::platform::devices {

class BibliotecaDinamica {
public:
    BibliotecaDinamica() = default;
    ~BibliotecaDinamica() { Liberar(); }
    BibliotecaDinamica(const BibliotecaDinamica&) = delete;
    BibliotecaDinamica& operator=(const BibliotecaDinamica&) = delete;

    // Opens the library (the system's search decides when the name has no folder);
    // false with the loader's complaint in Erro() when it cannot.
    bool Carregar(const QString& nome);
    void Liberar();
    bool Carregada() const { return handle_ != nullptr; }
    const QString& Nome() const { return nome_; }
    // The address of an exported symbol by its exact name, or nullptr.
    void* Funcao(const char* nome) const;
    const QString& Erro() const { return erro_; }

private:
    void* handle_ = nullptr;
    QString nome_;
    QString erro_;
};

} // namespace qelt::platform::devices
