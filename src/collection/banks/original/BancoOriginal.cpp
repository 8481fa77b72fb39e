// Banco Original: identity, nosso número (modulo 10), bar code, code tables, CNAB 400
// records and return.
#include "collection/banks/original/BancoOriginal.h"
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoOriginal, cobBancoOriginal);

namespace {

QString EspecieOriginal(const QString& especie) {
    const char* codigo = TextosDados::TextoDoCodigo(u"original", u"kEspeciesOriginal", especie);
    return codigo ? QString::fromLatin1(codigo) : u"99"_s;
}

} // namespace

TVizeBancoOriginal::TVizeBancoOriginal(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpNome = u"ORIGINAL"_s;
    fpNumero = 212;
    fpDigito = 7;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;

    TLeitura400& l = fpLeitura400;
    l.seuNumero = {117, 10};
    l.numeroDocumento = {38, 25};
    l.carteira = {83, 3};
    l.dataCredito = {386, 6};
    for (TPosicao* p : {&l.valorIOF, &l.valorOutrosCreditos, &l.valorPago, &l.valorOutrasDespesas,
                        &l.liquidacaoBanco, &l.liquidacaoAgencia})
        *p = {};
}

QString TVizeBancoOriginal::GetLocalPagamento() {
    return u"Pagavel em qualquer banco até o vencimento."_s;
}

QString TVizeBancoOriginal::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    fpModulo.CalculoPadrao();
    fpModulo.FormulaDigito = frModulo10;
    fpModulo.MultiplicadorInicial = 2;
    fpModulo.MultiplicadorFinal = 1;
    fpModulo.Documento =
        Cedente().Agencia() + ATitulo->Carteira() + CampoN(ATitulo->NossoNumero(), fpTamanhoMaximoNossoNum);
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal);
}

QString TVizeBancoOriginal::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    if (StrToInt64Def(ATitulo->NossoNumero(), 0) == 0)
        throw qelt::Exception(u"Banco "_s + fpNome + u":: Nosso Número não Informado"_s);
    const TVizeCedente& c = Cedente();
    const QString campoLivre = c.Agencia() + ATitulo->Carteira() + c.Operacao + ATitulo->NossoNumero() +
                               CalcularDigitoVerificador(ATitulo);
    if (campoLivre.size() != 25 || OnlyNumber(campoLivre).size() != 25)
        throw qelt::Exception(u"Banco "_s + fpNome +
                              u":: agência (4), carteira (3), operação (7) e nosso número (10) numéricos são "
                              u"necessários para o código de barras"_s);
    const QString codigo = CampoZ(fpNumero, 3) + u'9' + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) + campoLivre;
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4, 39);
}

QString TVizeBancoOriginal::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + ATitulo->Carteira() + u'/' +
           CampoN(ATitulo->NossoNumero(), 10) + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoOriginal::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + c.CodigoCedente;
}

QString TVizeBancoOriginal::MontarCodigoBeneficiario() {
    const TVizeCedente& c = Cedente();
    return u"090"_s + CampoN(c.Agencia(), 4) + CampoN(c.AgenciaDigito, 1) + CampoN(c.Operacao, 7);
}

QString TVizeBancoOriginal::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    return TextosDados::CodigoDoTipo(u"original", u"Original::TipoOcorrenciaToDescricao", TipoOcorrencia,
                                     u"Outras ocorrências");
}

TVizeTipoOcorrencia TVizeBancoOriginal::CodOcorrenciaToTipo(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"original", u"kOcorrenciasOriginal", CodOcorrencia,
                                     toTipoOcorrenciaNenhum);
}

QString TVizeBancoOriginal::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                         const QString& CodMotivo) {
    const QString tabela = TextosDados::CodigoDoTipo(u"original", u"kMotivosOriginal", TipoOcorrencia, {});
    if (tabela.isEmpty()) return {};
    bool numero = false;
    const int valor = CodMotivo.trimmed().toInt(&numero);
    // A write-off's motive that is no number is looked up as "00".
    const QString chave =
        numero ? CampoZ(valor, 2) : (TipoOcorrencia == toRetornoBaixaRejeitada ? u"00"_s : CodMotivo);
    const QString texto = QString::fromUtf8(TextosDados::TextoDoCodigo(u"original", tabela, chave));
    return texto.isEmpty() ? PadLeft(numero ? chave : CodMotivo, 2, u'0') + u" - Outros motivos"_s : texto;
}

QList<const TDescricaoRegistro*> TVizeBancoOriginal::DescricoesRegistros() const {
    return DescricoesDados::Lista(u"original", u"Todas");
}

void TVizeBancoOriginal::GerarRegistroHeader400(int, QStringList& ARemessa) {
    TRegistroCNAB registro(DescricoesDados::Registro(u"original", u"HeaderOriginal"));
    registro << MontarCodigoBeneficiario() << Cedente().Nome
             << FormatarData(AgoraBoleto().date(), u"ddmmyy"_s);
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoOriginal::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    QString codigoMulta = u"0"_s;
    qint64 multa = 0;
    if (t.PercentualMulta > 0) {
        codigoMulta = u"2"_s;
        multa = RoundHalfEven(t.PercentualMulta * 100);
    } else if (t.MultaValorFixo) {
        codigoMulta = u"1"_s;
        multa = RoundHalfEven(t.ValorDocumento() * t.PercentualMulta);
    }
    int diasProtesto = t.DiasDeProtesto();
    if (diasProtesto == 0 && t.DataProtesto().isValid())
        diasProtesto = int(t.Vencimento().daysTo(t.DataProtesto()));
    const bool bancoEmite = c.ResponEmissao == tbBancoEmite || c.ResponEmissao == tbBancoReemite;

    TRegistroCNAB registro(DescricoesDados::Registro(u"original", u"DetalheOriginal"));
    registro << (c.TipoInscricao() == pFisica ? u"01"_s : u"02"_s) << OnlyNumber(c.CNPJCPF())
             << MontarCodigoBeneficiario() << t.SeuNumero << t.NossoNumero()
             << CalcularDigitoVerificador(ATitulo) << codigoMulta << multa << (multa > 0 ? u"01"_s : u"00"_s)
             << (bancoEmite ? u"1"_s : u"D"_s) << t.SeuNumero << FormatarData(t.Vencimento(), u"ddmmyy"_s)
             << CampoValorCurto(t.ValorDocumento(), 13) << EspecieOriginal(t.EspecieDoc)
             << (t.Aceite == atSim ? u"A"_s : u"N"_s) << FormatarData(t.DataDocumento, u"ddmmyy"_s)
             << (diasProtesto > 0 ? u"00"_s : u"10"_s) << CampoValorCurto(t.ValorMoraJuros, 13)
             << (t.DataDesconto.isValid() ? FormatarData(t.DataDesconto, u"ddmmyy"_s) : u"000000"_s)
             << CampoValorCurto(t.ValorDesconto, 13) << CampoValorCurto(t.ValorAbatimento, 13)
             << (s.Pessoa == pFisica ? u"01"_s : u"02"_s) << OnlyNumber(s.CNPJCPF)
             << TextoSemAcento(s.NomeSacado)
             << TextoSemAcento(s.Logradouro) + u' ' + s.Numero + u' ' + s.Complemento
             << TextoSemAcento(s.Bairro) << OnlyNumber(s.CEP) << TextoSemAcento(s.Cidade)
             << TextoSemAcento(s.UF) << (diasProtesto > 0 ? QString::number(diasProtesto).left(2) : u"00"_s)
             << qint64(aRemessa.size() + 1);
    aRemessa.append(MaiusculasAZ(registro.Texto()));
    MontarRegistroMensagem400(ATitulo, aRemessa);
}

void TVizeBancoOriginal::MontarRegistroMensagem400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    const QStringList& linhas = ATitulo->Informativo;
    if (linhas.isEmpty()) return;
    TRegistroCNAB registro(DescricoesDados::Registro(u"original", u"MensagemOriginal"));
    for (int i = 0; i < 5; ++i)
        registro << TextoSemAcento(linhas.value(i));
    registro << qint64(aRemessa.size() + 1);
    aRemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoOriginal::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB registro(DescricoesDados::Registro(u"original", u"TrailerOriginal"));
    registro << qint64(ARemessa.size() + 1);
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoOriginal::LerRetorno400(QStringList& ARetorno) {
    // Without a second line there is neither a detail nor a trailer to read.
    if (ARetorno.size() < 2)
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno completo do "_s +
                              fpNome + u": falta o registro após o cabeçalho"_s);
    TVizeBancoClass::LerRetorno400(ARetorno);
}

void TVizeBancoOriginal::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& linha2 = ARetorno[1];
    boleto.DataArquivo = DataDDMMYY(Copy(ARetorno[0], 95, 6));
    c.Nome = Copy(ARetorno[0], 47, 30).trimmed();
    const bool fisica = StrToIntDef(CopyView(linha2, 2, 2), 0) == 1;
    c.SetTipoInscricao(fisica ? pFisica : pJuridica); // first, so that the document is checked as what it is
    c.SetCNPJCPF(Copy(linha2, 4, 14).trimmed());
    c.Operacao = Copy(linha2, 26, 12).trimmed();
}

QStringView TVizeBancoOriginal::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*,
                                                      const TLeitura400&) {
    return CopyView(ALinha, 63, fpTamanhoMaximoNossoNum);
}

void TVizeBancoOriginal::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400&) {
    LerMotivosRecusa400(ALinha, ATitulo, {378, 380, 382}, 2);
    LerEspecieCaracteristica400(ALinha, *ATitulo, u"Outros"_s);
}

} // namespace qelt::collection
