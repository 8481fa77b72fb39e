#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace qelt::fiscal {

class TComponenteVinculavel;

// Told when a linked component goes away, so that no link outlives what it points to.
class IObservadorRemocao {
public:
    virtual ~IObservadorRemocao() = default;
    virtual void ComponenteRemovido(TComponenteVinculavel* AComponente) = 0;
};

// A component another one may link to (the mail and integrator of a fiscal component).
class TComponenteVinculavel {
public:
    TComponenteVinculavel() = default;
    TComponenteVinculavel(const TComponenteVinculavel&) = delete;
    TComponenteVinculavel& operator=(const TComponenteVinculavel&) = delete;
    virtual ~TComponenteVinculavel();

    void AvisarRemocao(IObservadorRemocao* AObservador);
    void NaoAvisarRemocao(IObservadorRemocao* AObservador);

private:
    std::vector<IObservadorRemocao*> observadores_;
};

// The mail component a fiscal component sends documents through; the transport and its
// settings belong to the implementation the application links.
class TVizeMail : public TComponenteVinculavel {
public:
    virtual void Clear() = 0;
    virtual void AddAddress(const QString& AEmail, const QString& ANome) = 0;
    virtual void SetSubject(const QString& AAssunto) = 0;
    virtual void SetBody(const QString& ACorpo, const QString& ACorpoAlternativo) = 0;
    virtual void ClearAttachments() = 0;
    virtual void AddAttachment(const QByteArray& ADados, const QString& ANome) = 0;
    virtual void AddAttachmentFile(const QString& AArquivo) = 0;
    virtual void AddCC(const QString& AEmail) = 0;
    virtual void AddBCC(const QString& AEmail) = 0;
    virtual void AddReplyTo(const QString& AEmail) = 0;
    virtual void Send() = 0;
};

// What the web-service calls need of the MF-e integrator client: the request parameters
// ("name=value" lines) and one exchange that splits the answer at "|".
class TDFeIntegrador : public TComponenteVinculavel {
public:
    virtual void Clear() = 0;
    virtual QStringList& Parametros() = 0;
    virtual QString Enviar(bool AdicionarNumeroSessao) = 0;
    virtual const QStringList& Respostas() const = 0;
    virtual void SetNomeMetodo(const QString& ANomeMetodo, bool Homologacao) = 0;
};

// Moves the link of a component to its printout: the old printout forgets the component
// (and its back link when it points here), the new one is watched and linked back.
template <class TImpressao, class TDono>
void TrocarVinculo(TImpressao*& atual, TImpressao* novo, TDono* dono, TDono* TImpressao::*volta) {
    if (novo == atual) return;
    if (atual) {
        atual->NaoAvisarRemocao(dono);
        if (atual->*volta == dono) atual->*volta = nullptr;
    }
    atual = novo;
    if (atual) {
        atual->AvisarRemocao(dono);
        atual->*volta = dono;
    }
}

} // namespace qelt::fiscal
