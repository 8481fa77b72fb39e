#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QString>

namespace qelt::core {

// The one-statement lookups the data module offers every screen, each with its values
// bound. With no row a text comes back empty and a number 0.
class TServicoConsultas {
public:
    explicit TServicoConsultas(TSessao sessao) : sessao_(std::move(sessao)) {}

    QString PegaNomePessoa(int id) const;
    QString buscaemailPessoa(int codigo) const;
    int BuscaCodigoIbge(const QString& cidade, const QString& uf) const;
    QString BuscaDescricaoProduto(int codigo) const;
    QString BuscaDescricaoProdutoBarra(const QString& codigo) const;
    int CodigoBarra_Aux(const QString& codigo) const;
    int buscafpg(const QString& tipo) const;
    int somaritem(int idVen) const;
    bool checanfce(int codigo) const;
    // The ICMS rate from UFOrigem to UFDestino; a destination without a column raises.
    double BuscaIcms(const QString& UFOrigem, const QString& UFDestino) const;

private:
    TSessao sessao_;
};

// One message for the WhatsApp sender, as the queue row holds it.
struct TMensagemZap {
    QString anexo, fone, Mensagem, MensagemPadrao, Pessoa, Empresa, Origem;
};

// Queues a message in MENSAGEM_ZAP with status "PENDENTES" under the given key, committed.
void InsereMensagemZap(const TSessao& sessao, int codigo, const TMensagemZap& m);

} // namespace qelt::core
