// Banco Alfa: digits, bar code and printed fields, the CNAB 400 detail and message records
// and the return read by the engine at a 4-digit agency.
#include "collection/banks/alfa/BancoAlfa.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesBase.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoAlfa, cobBancoAlfa);

namespace {

using F = TFormatoCampo;

const TDescricaoRegistro& DetalheAlfa() {
    static const TDescricaoRegistro d(QStringLiteral("Alfa 400 detalhe"), 400,
                                      {{1, 1, F::K, "registro", "1"},
                                       {2, 20, F::B},
                                       {21, 21, F::K, "zero", "0"},
                                       {22, 24, F::N, "carteira"},
                                       {25, 29, F::N, "agência"},
                                       {30, 36, F::N, "conta"},
                                       {37, 37, F::A, "dígito da conta"},
                                       {38, 62, F::A, "uso da empresa"},
                                       {63, 65, F::N, "banco"},
                                       {66, 70, F::K, "zeros", "00000"},
                                       {71, 81, F::N, "nosso número"},
                                       {82, 82, F::A, "dígito do nosso número"},
                                       {83, 92, F::N, "desconto por dia de antecipação"},
                                       {93, 93, F::A, "emissão do boleto"},
                                       {94, 94, F::B},
                                       {95, 104, F::A, "operação"},
                                       {105, 108, F::B},
                                       {109, 110, F::A, "ocorrência"},
                                       {111, 120, F::A, "número do documento"},
                                       {121, 126, F::A, "vencimento"},
                                       {127, 139, F::N, "valor"},
                                       {140, 142, F::K, "banco cobrador", "000"},
                                       {143, 147, F::K, "agência cobradora", "00000"},
                                       {148, 149, F::A, "espécie"},
                                       {150, 150, F::A, "aceite"},
                                       {151, 156, F::A, "emissão"},
                                       {157, 160, F::A, "instruções"},
                                       {161, 173, F::N, "juros"},
                                       {174, 179, F::A, "data do desconto"},
                                       {180, 192, F::N, "desconto"},
                                       {193, 205, F::N, "IOF"},
                                       {206, 218, F::N, "abatimento"},
                                       {219, 220, F::A, "tipo de inscrição do sacado"},
                                       {221, 234, F::N, "CNPJ/CPF do sacado"},
                                       {235, 274, F::A, "nome do sacado"},
                                       {275, 314, F::A, "endereço"},
                                       {315, 326, F::B},
                                       {327, 334, F::A, "CEP"},
                                       {335, 349, F::N, "CNPJ/CPF do avalista"},
                                       {350, 351, F::B},
                                       {352, 394, F::A, "sacador/avalista"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

const TDescricaoRegistro& MensagemAlfa() {
    static const TDescricaoRegistro d(QStringLiteral("Alfa 400 mensagem"), 400,
                                      {{1, 1, F::K, "registro", "2"},
                                       {2, 81, F::A, "mensagem 2"},
                                       {82, 161, F::A, "mensagem 3"},
                                       {162, 241, F::A, "mensagem 4"},
                                       {242, 321, F::A, "mensagem 5"},
                                       {322, 366, F::B},
                                       {367, 369, F::N, "carteira"},
                                       {370, 374, F::N, "agência"},
                                       {375, 381, F::N, "conta"},
                                       {382, 382, F::N, "dígito da conta"},
                                       {383, 393, F::N, "nosso número"},
                                       {394, 394, F::A, "dígito do nosso número"},
                                       {395, 400, F::N, "sequência"}});
    return d;
}

// The text read as a whole number (0 when it is not one), zero-filled to the width and cut
// to its leftmost digits.
QString ComoNumeroAlfa(const QString& texto, int largura) {
    return CampoZ(StrToInt64Def(texto, 0), largura);
}

} // namespace

TVizeBancoAlfa::TVizeBancoAlfa(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 2;
    fpNome = u"BANCO ALFA S.A."_s;
    fpNumero = 25;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpCodParametroMovimento = u"32"_s;
    fpModuloMultiplicadorInicial = 0;
    fpModuloMultiplicadorFinal = 7;
}

unsigned TVizeBancoAlfa::VariantesCNAB() const {
    // No CNAB 240 remittance of its own: refused instead of headers and trailers only.
    return vcRemessa400 | vcRetorno400 | vcRetorno240;
}

QString TVizeBancoAlfa::GetLocalPagamento() {
    return u"Pagável em qualquer Banco, mesmo após o vencimento."_s;
}

QString TVizeBancoAlfa::ComporBaseNossoNumero(TVizeTitulo* ATitulo) {
    const QString& carteira = ATitulo->Carteira();
    const QString nosso = CampoN(ATitulo->NossoNumero(), 11);
    if (carteira == u"11" || carteira == u"21" || carteira == u"31" || carteira == u"41")
        return u"00"_s + nosso;
    return carteira + nosso;
}

QString TVizeBancoAlfa::DigitoFinalModulo() {
    return fpModulo.ModuloFinal == 1 ? u"0"_s : QString::number(fpModulo.DigitoFinal);
}

void TVizeBancoAlfa::NossoNumeroEDigitoRemessa(TVizeTitulo* ATitulo, QString& ANossoNumero,
                                               QString& ADigito) {
    ANossoNumero = u"0"_s;
    ADigito = u"0"_s;
    if (Cedente().ResponEmissao == tbBancoEmite) {
        ANossoNumero = QString(CalcularTamMaximoNossoNumero(ATitulo->Carteira()), u'0');
        return;
    }
    ANossoNumero = CampoN(ATitulo->NossoNumero(), 11);
    ADigito = CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoAlfa::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(ATitulo, nosso, digito);
    return ComoNumeroAlfa(c.Agencia(), 4) + ComoNumeroAlfa(ATitulo->Carteira(), 2) +
           ComoNumeroAlfa(nosso, 10) + digito + CampoN(c.Conta().right(7) + c.ContaDigito, 7) + u"0"_s;
}

QString TVizeBancoAlfa::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ComoNumeroAlfa(OnlyNumber(ATitulo->NossoNumero()), 10) + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoAlfa::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return ComoNumeroAlfa(c.Agencia(), 4) + u'/' + ComoNumeroAlfa(OnlyNumber(c.Conta()), 7) + c.ContaDigito;
}

QString TVizeBancoAlfa::DefineEspecieDoc(TVizeTitulo* ATitulo) {
    const QString especie = ATitulo->EspecieDoc.trimmed();
    if (especie == u"DM") return u"01"_s;
    if (especie == u"NP") return u"02"_s;
    if (especie == u"RC") return u"03"_s;
    if (especie == u"NS") return u"04"_s;
    if (especie == u"CH") return u"05"_s;
    return u"99"_s;
}

void TVizeBancoAlfa::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(&t, nosso, digito);
    const QString digitoConta = c.ContaDigito.trimmed().isEmpty() ? u"0"_s : c.ContaDigito.trimmed().left(1);

    TRegistroCNAB registro(DetalheAlfa());
    registro << StrToInt64Def(t.Carteira().trimmed(), 0) << StrToInt64Def(OnlyNumber(c.Agencia()), 0)
             << StrToInt64Def(OnlyNumber(c.Conta()), 0) << digitoConta << t.SeuNumero << fpNumero << nosso
             << digito << CampoValor(t.ValorDescontoAntDia, 10) << IdentificacaoEmissaoBoleto(&t)
             << c.Operacao << TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo) << t.NumeroDocumento
             << DataCNAB(t.Vencimento(), u"ddmmyy"_s) << CampoValor(t.ValorDocumento(), 13)
             << DefineEspecieDoc(&t) << CodigoAceiteAN(&t) << DataCNAB(t.DataDocumento, u"ddmmyy"_s)
             << MontarInstrucoesProtesto400(&t) << CampoValor(t.ValorMoraJuros, 13)
             << DefineDataDesconto(&t, u"ddmmyy"_s) << CampoValor(t.ValorDesconto, 13)
             << CampoValor(t.ValorIOF, 13) << CampoValor(t.ValorAbatimento, 13) << CodigoInscricaoSacado(&t)
             << OnlyNumber(s.CNPJCPF) << s.NomeSacado << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento
             << OnlyNumber(s.CEP) << OnlyNumber(s.SacadoAvalista.CNPJCPF) << s.SacadoAvalista.NomeAvalista
             << qint64(aRemessa.size() + 1);
    aRemessa.append(MaiusculasAZ(registro.Texto()));
    const QString mensagem = MontaInstrucoesCNAB400(&t, int(aRemessa.size()));
    if (!mensagem.isEmpty()) aRemessa.append(MaiusculasAZ(mensagem));
}

QString TVizeBancoAlfa::MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) {
    const QStringList& linhas = ATitulo->Mensagem;
    if (linhas.size() < 2) return {};
    const TVizeCedente& c = Cedente();
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(ATitulo, nosso, digito);
    TRegistroCNAB registro(MensagemAlfa());
    for (int i = 1; i <= 4; ++i)
        registro << TextoSemAcento(linhas.value(i));
    registro << StrToInt64Def(ATitulo->Carteira().trimmed(), 0) << StrToInt64Def(OnlyNumber(c.Agencia()), 0)
             << StrToInt64Def(OnlyNumber(c.Conta()), 0) << StrToInt64Def(OnlyNumber(c.ContaDigito), 0)
             << nosso << digito << qint64(nRegistro + 1);
    return registro.Texto();
}

// The engine reads the agency at 4 digits; the width is back at 5 after every read, also
// one that fails.
void TVizeBancoAlfa::LerRetorno400(QStringList& ARetorno) {
    TGuardaLayout guarda(*this);
    fpTamanhoAgencia = 4;
    LerRetorno400Com(ARetorno, fpLeitura400);
}

QList<const TDescricaoRegistro*> TVizeBancoAlfa::DescricoesRegistros() const {
    return {&DescricoesBase::Header400(), &DetalheAlfa(), &MensagemAlfa(), &DescricoesBase::Trailer400()};
}

} // namespace qelt::collection
