#pragma once
#include "collection/Banco.h"
#include "collection/BoletoFC.h"
#include "collection/BoletoTipos.h"
#include "collection/BoletoWS.h"
#include "collection/Cedente.h"
#include "collection/Titulo.h"
#include "collection/WebService.h"

#include <QDate>
#include <QIODevice>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

namespace qelt::net {
class TVizeMail;
}

namespace qelt::collection {

class TIniBoleto;

// An entry of the lists of remittance commands and return events.
struct TVizeOcorrenciaLista {
    TVizeTipoOcorrencia Tipo;
    QString Descricao;
};
using TVizeOcorrenciaRemessa = TVizeOcorrenciaLista;
using TVizeOcorrenciaRetorno = TVizeOcorrenciaLista;
using TVizeOcorrenciasRemessa = QList<TVizeOcorrenciaRemessa>;
using TVizeOcorrenciasRetorno = QList<TVizeOcorrenciaRetorno>;

// The boleto component: a bank, a beneficiary and a list of titles, with the remittance
// writer and the return reader that go through the bank's layout.
class TVizeBoleto {
public:
    TVizeBoleto();
    ~TVizeBoleto();
    TVizeBoleto(const TVizeBoleto&) = delete;
    TVizeBoleto& operator=(const TVizeBoleto&) = delete;

    bool Homologacao = false;
    TVizeBanco& Banco() const { return *fBanco; }
    TVizeCedente& Cedente() const { return *fCedente; }
    QString PrefixArqRemessa;
    QString NomeArqRemessa;
    QString DirArqRemessa;
    QString NomeArqRetorno;
    QString DirArqRetorno;
    int NumeroArquivo = 0;
    QDate DataArquivo;
    QDate DataCreditoLanc;
    bool LeCedenteRetorno = false;
    // The return's lines its layout does not read, by number and type, for the return's
    // report; filled by LerRetorno.
    QStringList LinhasNaoLidas;
    TVizeLayoutRemessa LayoutRemessa = c400;
    bool ImprimirMensagemPadrao = true;
    bool RemoveAcentosArqRemessa = false;
    bool LerNossoNumeroCompleto = false;
    QString KeySoftwareHouse;
    // Raised by the bank web services around their OAuth token requests.
    std::function<void(QString& aToken, QDateTime& aValidadeToken)> OnAntesAutenticar;
    std::function<void(const QString& aToken, const QDateTime& aValidadeToken)> OnDepoisAutenticar;
    TConfiguracoes& Configuracoes() const { return *fConfiguracoes; }
    TVizeBoletoFCClass* VIZeBoletoFC() const { return fVIZeBoletoFC; }
    // Links both ways: the old printout forgets this component, the new one points at it.
    void SetVIZeBoletoFC(TVizeBoletoFCClass* value);
    // The mail component of EnviarEmail; the link clears itself when the mail goes away.
    net::TVizeMail* MAIL() const;
    void SetMAIL(net::TVizeMail* value);

    TListadeBoletos& ListadeBoletos() const { return *fListadeBoletos; }
    TListaVIZeBoletoRetornoWS& ListaConsultaRetornoWeb() const { return *fListaConsultaRetornoWeb; }

    TVizeTitulo* CriarTituloNaLista();
    TVizeBoletoRetornoWS* CriarRetornoWebNaLista();
    // Printing and PDF through the linked printout, of every title or of one.
    void Imprimir();
    void Imprimir(QIODevice& AStream);
    void Imprimir(int AIndice);
    void Imprimir(int AIndice, QIODevice& AStream);
    QString GerarPDF();
    QString GerarPDF(int AIndex);
    void GerarPDF(QIODevice& AStream);
    void GerarPDF(int AIndex, QIODevice& AStream);

    void GerarHTML();
    void GerarJPG();
    // E-mails the boletos as a PDF (or the HTML output) through the linked mail component.
    // sPara: addresses split at ";" (or else ","), a double-quoted part kept whole.
    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
                     bool EnviaPDF, const QStringList& sCC = {}, const QStringList& Anexos = {},
                     const QStringList& AReplyTo = {});
    // The default instruction lines of a title, appended to AStringList.
    void AdicionarMensagensPadroes(TVizeTitulo* Titulo, QStringList& AStringList);

    // The bank's mandatory-data checks, in the order the remittance needs them.
    void ChecarDadosObrigatorios();
    void EhObrigatorioAgencia();
    void EhObrigatorioAgenciaDV();
    void EhObrigatorioConta();
    void EhObrigatorioContaDV();
    void EhObrigatorioNomeBeneficiario();
    // Sends the titles (or, for a list query, none) to the bank web service registered
    // through RegistrarBoletoWS.
    bool Enviar();
    bool EnviarBoleto() { return Enviar(); }
    int TotalListaRetornoWeb() const;
    TVizeBoletoRetornoWS* GetListaRetornoWeb(int Indice) const;
    // The due date of a bar-code due factor; a null date for factor 0.
    static QDate CalcularVencimentoBoletoFatorParaData(qint64 AFatorVencimento, bool AReset22Fev2025);

    // The INI exchange. Senha and ClientSecret are written enciphered with ChaveCifraIni
    // and marked; a clear value is still read.
    QByteArray ChaveCifraIni;
    bool LerArqIni(const QString& AIniBoletos);
    bool LerConfiguracao(const QString& AIniBoletos) { return LerArqIni(AIniBoletos); }
    QString GravarArqIni(const QString& DirIniRetorno, const QString& NomeArquivo,
                         bool SomenteConfig = false);
    bool GravarConfiguracao(const QString& DirIniRetorno, const QString& NomeArquivo);

    // Writes the remittance of the titles into stream (Latin-1, CR LF after every line)
    // and returns the name the file would have.
    QString GerarRemessaStream(int NumeroRemessa, QIODevice& stream);
    // Writes the remittance file and returns its path.
    QString GerarRemessa(int NumeroRemessa);
    // The lines of the remittance, before encoding.
    QStringList GerarLinhasRemessa(int NumeroRemessa);
    // Every remittance command (91) or return event (253) with its description, in ordinal order.
    static TVizeOcorrenciasRemessa GetOcorrenciasRemessa();
    static TVizeOcorrenciasRetorno GetOcorrenciasRetorno();
    // The bank of a bank number (and carteira, for the banks that share a number).
    static TVizeTipoCobranca GetTipoCobranca(int NumeroBanco, const QString& Carteira);
    // Reads a return file (NomeArqRetorno, or the stream when given) into ListadeBoletos.
    void LerRetorno(QIODevice* stream = nullptr);

private:
    // The file's bank where it is not the configured one: refused, or taken when
    // LeCedenteRetorno allows it (banks 637 and 643 by the carteira of the first title).
    void TrocarBancoDoRetorno(const QStringList& linhas, const QString& codigoBanco, const QString& nome);

    void LerTituloIni(const TIniBoleto& ini, const QString& secao, int n);
    TVizeBoletoFCClass& PrintoutVerificado(bool exigeBanco);
    // The header, detail and trailer entries of the layout, each one or more records.
    QStringList EntradasRemessa(int NumeroRemessa);

    std::unique_ptr<TListadeBoletos> fListadeBoletos;
    std::unique_ptr<TVizeCedente> fCedente;
    std::unique_ptr<TVizeBanco> fBanco;
    std::unique_ptr<TConfiguracoes> fConfiguracoes;
    std::unique_ptr<TListaVIZeBoletoRetornoWS> fListaConsultaRetornoWeb;
    TVizeBoletoFCClass* fVIZeBoletoFC = nullptr;
    QPointer<net::TVizeMail> fMAIL;
};

} // namespace qelt::collection
