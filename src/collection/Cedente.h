#pragma once
#include "collection/BoletoTipos.h"

#include <QString>

namespace qelt::collection {

class TVizeBoleto;

// Web-service credentials of the beneficiary.
class TVizeCedenteWS {
public:
    QString ClientID, ClientSecret, KeyUser, Scope;
    bool IndicadorPix = false; // register as a hybrid boleto with PIX
    bool IndicadorEmail = false;
    bool IndicadorSMS = false;
};

class TVizeBoletoChavePIX {
public:
    TVizePIXTipoChave TipoChavePIX = tchNenhuma;
    QString Chave;
};

// The beneficiary of the component's boletos. Agencia, Conta and CNPJCPF follow the
// chosen bank's widths, so the bank is chosen first.
class TVizeCedente {
public:
    explicit TVizeCedente(TVizeBoleto* owner) : fVIZeBoleto(owner) {}
    TVizeBoleto* VIZeBoleto() const { return fVIZeBoleto; }

    QString Nome;
    QString FantasiaCedente;
    QString CodigoCedente;
    QString CodigoTransmissao;
    const QString& Agencia() const { return fAgencia; }
    void SetAgencia(const QString& value);
    QString AgenciaDigito;
    const QString& Conta() const { return fConta; }
    void SetConta(const QString& value);
    QString ContaDigito;
    QString Modalidade;
    QString Convenio;
    TVizeTipoCarteira TipoCarteira = tctSimples;
    TVizeResponEmissao ResponEmissao = tbCliEmite;
    TVizeCaracTitulo CaracTitulo = tcSimples;
    const QString& CNPJCPF() const { return fCNPJCPF; }
    // Validates the CPF or CNPJ by TipoInscricao and stores it formatted; raises when invalid.
    void SetCNPJCPF(const QString& value);
    TVizePessoaCedente TipoInscricao() const { return fTipoInscricao; }
    void SetTipoInscricao(TVizePessoaCedente value) { fTipoInscricao = value; }
    QString Logradouro, NumeroRes, Complemento, Bairro, Cidade, UF, CEP, Telefone, CodigoFlash;
    QString DigitoVerificadorAgenciaConta;
    TVizeCedenteWS& CedenteWS() { return fCedenteWS; }
    const TVizeCedenteWS& CedenteWS() const { return fCedenteWS; }
    TVizeIdentDistribuicao IdentDistribuicao = tbClienteDistribui;
    QString Operacao;
    TVizeBoletoChavePIX PIX;
    TVizeIntegradoraBoleto IntegradoraBoleto = tibNenhum;
    TVizeTipoDocumento TipoDocumento = tdoTipo1;

private:
    // The value as a number zero-filled to the bank's width, when it is a non-zero number.
    QString AjustarLargura(const QString& value, int largura) const;

    TVizeBoleto* fVIZeBoleto;
    QString fAgencia, fConta, fCNPJCPF;
    TVizePessoaCedente fTipoInscricao = pJuridica;
    TVizeCedenteWS fCedenteWS;
};

} // namespace qelt::collection
