/*
 * Holds one layout object and turns calls on the bank into calls on that layout. The inline
 * accessors read and write the layout's own settings, so little state lives here: the owner
 * pointer, the chosen kind, CIP and the payment place the user wrote. The accessors dereference
 * the layout without a test, so one must be in place before they are called. Data also flows the
 * other way: the layout climbs through this object to reach the boleto and its beneficiary.
 */
#pragma once
#include "collection/BancoClass.h"
#include "collection/BoletoTipos.h"

#include <QStringList>
#include <memory>

namespace qelt::collection {

// Forward declarations are enough because this header uses both types only through pointers.
class TVizeBoleto;
class TVizeTitulo;

// The bank of a boleto component: keeps the chosen TipoCobranca and forwards every
// layout operation to the layout object that the factory made for it.
class TVizeBanco {
public:
    explicit TVizeBanco(TVizeBoleto* AOwner);
    virtual ~TVizeBanco();
    // The layout holds a pointer back to its bank, so a shared or copied layout would answer for
    // the wrong one.
    TVizeBanco(const TVizeBanco&) = delete;
    TVizeBanco& operator=(const TVizeBanco&) = delete;

    // Layouts go through this pointer to find the boleto and the Cedente, so it must be set before
    // a layout method that needs either.
    TVizeBoleto* VIZeBoleto() const { return fVIZeBoleto; }
    // Borrowed pointer: fBancoClass keeps the ownership, and a pointer held across SetTipoCobranca
    // would point to a destroyed layout.
    TVizeBancoClass* BancoClass() const { return fBancoClass.get(); }

    // Identity comes from the layout; writing these is accepted and dropped.
    int Numero() const { return fBancoClass->Numero(); }
    int Digito() const { return fBancoClass->Digito(); }
    QString Nome() const { return fBancoClass->Nome(); }
    int NumeroCorrespondente() const { return fBancoClass->NumeroCorrespondente(); }
    void SetNumero(int) {}
    void SetDigito(int) {}
    void SetNome(const QString&) {}
    void SetNumeroCorrespondente(int) {}

    int TamanhoMaximoNossoNum() const { return fBancoClass->TamanhoMaximoNossoNum(); }
    // Stored in the layout, so choose TipoCobranca first and write this and the similar settings
    // below afterwards.
    void SetTamanhoMaximoNossoNum(int value) { fBancoClass->SetTamanhoMaximoNossoNum(value); }
    TVizeTipoCobranca TipoCobranca() const { return fTipoCobranca; }
    // The layout factory: replaces the layout object (and every value set on it).
    void SetTipoCobranca(TVizeTipoCobranca Value);
    // Hands out the layout's own list although the method is const: edits through the reference
    // change the layout at once, and the reference ends with that layout.
    QStringList& OrientacoesBanco() const { return fBancoClass->OrientacoesBanco(); }
    void SetOrientacoesBanco(const QStringList& value) { fBancoClass->OrientacoesBanco() = value; }
    // The payment place, the layout's default until the user writes one.
    QString LocalPagamento();
    void SetLocalPagamento(const QString& value);
    int LayoutVersaoArquivo() const { return fBancoClass->LayoutVersaoArquivo(); }
    void SetLayoutVersaoArquivo(int value) { fBancoClass->SetLayoutVersaoArquivo(value); }
    int LayoutVersaoLote() const { return fBancoClass->LayoutVersaoLote(); }
    void SetLayoutVersaoLote(int value) { fBancoClass->SetLayoutVersaoLote(value); }
    int CasasDecimaisMoraJuros() const { return fBancoClass->CasasDecimaisMoraJuros(); }
    void SetCasasDecimaisMoraJuros(int value) { fBancoClass->SetCasasDecimaisMoraJuros(value); }
    QString DensidadeGravacao() const { return fBancoClass->DensidadeGravacao(); }
    void SetDensidadeGravacao(const QString& value) { fBancoClass->SetDensidadeGravacao(value); }
    // Kept in this object, not in the layout as its neighbours are.
    QString CIP;

    int TamanhoAgencia() const { return fBancoClass->TamanhoAgencia(); }
    int TamanhoConta() const { return fBancoClass->TamanhoConta(); }
    int TamanhoCarteira() const { return fBancoClass->TamanhoCarteira(); }
    QString CodigosMoraAceitos() const { return fBancoClass->CodigosMoraAceitos(); }
    QString CodigosGeracaoAceitos() const { return fBancoClass->CodigosGeracaoAceitos(); }
    int TamanhoNumeroDocumento() const { return fBancoClass->TamanhoNumeroDocumento(); }

    // Forwarded to the layout.
    QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia);
    // Reads codes of the return direction; CodOcorrenciaToTipoRemessa reads those of the
    // remittance. The base layout takes them from different tables, so one number can give two
    // different types.
    TVizeTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia);
    QString TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia);
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo);
    virtual QString
    CompOcorrenciaOutrosDadosToDescricao(TVizeComplementoOcorrenciaOutrosDados CompOcorrencia);
    virtual QString CompOcorrenciaOutrosDadosToCodigo(TVizeComplementoOcorrenciaOutrosDados CompOcorrencia);
    TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia);
    QString TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia);
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo);
    // The base layout ignores all three arguments and answers TamanhoMaximoNossoNum().
    int CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero = QString(),
                                     const QString& Convenio = QString());
    QString MontarCampoCarteira(TVizeTitulo* ATitulo);
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo);
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo);
    QString MontarCodigoBarras(TVizeTitulo* ATitulo);
    // The base layout cuts CodigoBarras at fixed positions and does not test its length, so pass
    // the full 44 digits.
    QString MontarLinhaDigitavel(const QString& CodigoBarras, TVizeTitulo* ATitulo);
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa);
    QString GerarRegistroHeader240(int NumeroRemessa);
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa);
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo);
    void GerarRegistroTrailler400(QStringList& ARemessa);
    QString GerarRegistroTrailler240(QStringList& ARemessa);
    void LerRetorno400(QStringList& ARetorno);
    void LerRetorno240(QStringList& ARetorno);
    // The base layout looks at the disk for names already taken, so the answer can change between
    // calls, and it throws when no number is free.
    QString CalcularNomeArquivoRemessa();
    bool ValidarDadosRetorno(const QString& AAgencia, const QString& AContaCedente,
                             const QString& ACNPJCPF = QString(), bool AValidaCodCedente = false);
    // The 47-digit typeable line of a 44-digit bar code, digits only.
    QString ConverterCodigoBarrasITF25ParaLinhaDigitavel(const QString& ACodigoBarras);

private:
    // Not owned; the boleto must outlive this object.
    TVizeBoleto* fVIZeBoleto;
    int fNumeroBanco = 0;
    TVizeTipoCobranca fTipoCobranca = cobNenhum;
    // Sole owner of the layout, which points back here and so must not outlive this bank.
    std::unique_ptr<TVizeBancoClass> fBancoClass;
    QString fLocalPagamento;
};

} // namespace qelt::collection
