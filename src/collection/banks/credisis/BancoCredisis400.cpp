// CrediSIS CNAB 400: header, detail (type 1 for a convênio of up to 6 characters, type 7
// for a longer one), fine record, trailer, and both return variants on the engine's reader.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/credisis/BancoCredisis.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

TLeitura400 LeituraCredisis400(bool longo) {
    TLeitura400 l;
    l.variante = longo ? 7 : 6;
    l.tiposDetalhe = longo ? u"71"_s : u"1"_s;
    l.seuNumero = {longo ? 39 : 38, 25};
    l.carteira = {107, 2};
    l.dataCredito = {176, 6};
    if (!longo) {
        // The short form has no occurrence date at 111-116 and the payer's document and name
        // over 215-292 (a bank's file holds "000255" and "...8679945FERNAN" there): only the
        // received amount of those is read.
        l.dataOcorrencia = {};
        l.valorIOF = l.valorAbatimento = l.valorDesconto = l.valorMoraJuros = l.valorOutrosCreditos = {};
    }
    l.valorDespesaCobranca = {182, 7};
    l.valorPago = {};
    l.liquidacaoBanco = {};
    l.liquidacaoAgencia = {};
    l.tamanhoNossoNumero = longo ? 20 : 11;
    return l;
}

} // namespace

void TVizeBancoCredisis::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    const QString convenio = c.Convenio.trimmed();
    const bool longo = ConvenioLongo();
    TRegistroCNAB registro(DescricoesDados::Registro(u"credisis", u"HeaderCredisis"));
    registro << c.Agencia().right(4) << c.AgenciaDigito << c.Conta().right(8) << c.ContaDigito
             << (longo ? u"000000"_s : convenio) << c.Nome << FormatarData(AgoraBoleto().date(), u"ddmmyy"_s)
             << NumeroRemessa << (longo ? CampoN(convenio, 7) : QString());
    ARemessa.append(registro.TextoMaiusculo());
}

void TVizeBancoCredisis::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const bool longo = ConvenioLongo();

    const int carteira = InteiroEstrito(t.Carteira());
    QString nossoNumero, digito;
    if (carteira == 11 || carteira == 31 || carteira == 51 ||
        ((carteira == 12 || carteira == 15 || carteira == 17) && c.ResponEmissao != tbCliEmite)) {
        nossoNumero = QString(20, u'0');
        digito = u" "_s;
    } else {
        nossoNumero = MontarNossoNumeroConvenio(ATitulo);
        digito = CalcularDigitoVerificador(ATitulo);
    }
    QString caracteristica = CampoB(5);
    if (carteira == 11 || carteira == 17)
        caracteristica = c.CaracTitulo == tcVinculada    ? u"02VIN"_s
                         : c.CaracTitulo == tcDescontada ? u"04DSC"_s
                         : c.CaracTitulo == tcVendor     ? u"08VDR"_s
                                                         : caracteristica;

    // Protest: 3 to 5 days take their own instruction, longer terms instruction 06 with
    // the days; without a protest date the title gets instruction 07 (no protest).
    QString instrucao, diasProtesto = u"  "_s;
    const QString i1 = t.Instrucao1.trimmed();
    const QString i2 = DoisDigitos(t.Instrucao2.trimmed());
    const QDate vencimento = t.Vencimento();
    if (t.DataProtesto().isValid() && t.DataProtesto() > vencimento) {
        const qint64 dias = vencimento.daysTo(t.DataProtesto());
        const QString codigo = dias >= 3 && dias <= 5 ? CampoZ(dias, 2) : u"06"_s;
        if (dias < 3 || dias > 5) diasProtesto = CampoZ(dias, 2);
        instrucao = (i1.isEmpty() || i1 == codigo) ? codigo + i2 : DoisDigitos(i1) + i2;
    } else {
        t.Instrucao1 = u"07"_s;
        instrucao = u"07"_s + i2;
    }
    QString dataDesconto = u"000000"_s;
    if (t.ValorDesconto > 0)
        dataDesconto = t.DataDesconto.isValid() && t.DataDesconto > QDate(2000, 1, 1)
                           ? FormatarData(t.DataDesconto, u"ddmmyy"_s)
                           : u"777777"_s;
    const TVizeSacado& s = t.Sacado;
    const QString tipoSacado = s.Pessoa == pFisica ? u"01"_s : s.Pessoa == pJuridica ? u"02"_s : u"00"_s;
    const QString mensagem = t.Mensagem.join(QString()).isEmpty() ? QString() : t.Mensagem.value(0);

    TRegistroCNAB registro(
        DescricoesDados::Registro(u"credisis", longo ? u"DetalheLongoCredisis" : u"DetalheCurtoCredisis"));
    registro << (c.TipoInscricao() == pFisica ? u"01"_s : u"02"_s) << OnlyNumber(c.CNPJCPF()) << c.Agencia()
             << c.AgenciaDigito << c.Conta().right(8) << c.ContaDigito << c.Convenio.trimmed() << t.SeuNumero
             << nossoNumero;
    if (!longo) registro << digito;
    registro << c.Modalidade.trimmed() << caracteristica << t.Carteira()
             << CodigoMovimento(t.OcorrenciaOriginal.Tipo) << t.NumeroDocumento
             << FormatarData(vencimento, u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
             << CodigoEspecie(u"Especies400", t.EspecieDoc) << (t.Aceite == atSim ? u"A"_s : u"N"_s)
             << FormatarData(t.DataDocumento, u"ddmmyy"_s) << instrucao
             << CampoValorCurto(t.ValorMoraJuros, 13) << dataDesconto << CampoValorCurto(t.ValorDesconto, 13)
             << CampoValorCurto(t.ValorIOF, 13) << CampoValorCurto(t.ValorAbatimento, 13) << tipoSacado
             << OnlyNumber(s.CNPJCPF) << s.NomeSacado
             << s.Logradouro.trimmed() + u", "_s + s.Numero.trimmed() + u", "_s + s.Complemento.trimmed()
             << s.Bairro.trimmed() << OnlyNumber(s.CEP) << s.Cidade.trimmed() << s.UF << mensagem
             << diasProtesto << qint64(aRemessa.size() + 1);
    aRemessa.append(registro.TextoMaiusculo());

    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB registroMulta(DescricoesDados::Registro(u"credisis", u"MultaCredisis"));
    registroMulta << (multa ? u"2"_s : u"9"_s)
                  << (multa ? FormatarData(t.DataMoraJuros, u"ddmmyy"_s) : u"000000"_s)
                  << CampoValorCurto(t.PercentualMulta, 12) << qint64(aRemessa.size() + 1);
    aRemessa.append(registroMulta.TextoMaiusculo());
}

void TVizeBancoCredisis::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB registro(DescricoesDados::Registro(u"credisis", u"TrailerCredisis"));
    registro << qint64(ARemessa.size() + 1);
    ARemessa.append(registro.TextoMaiusculo());
}

// A file read to its end leaves titles with 10-digit nosso números; a failed reading
// leaves the width as it was.
void TVizeBancoCredisis::LerRetorno400(QStringList& ARetorno) {
    LerRetorno400Com(ARetorno, LeituraCredisis400(ConvenioLongo()));
    fpTamanhoMaximoNossoNum = 10;
}

void TVizeBancoCredisis::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString agencia = Copy(header, 27, 4).trimmed();
    const QString conta = Copy(header, 32, 8).trimmed();
    const QString codigo = leitura.variante == 7 ? Copy(header, 150, 7) : Copy(header, 41, 6);
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 101, 7), 0);
    boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));
    ValidarDadosRetorno(agencia, conta);
    if (boleto.LeCedenteRetorno) {
        c.Nome = Copy(header, 47, 30).trimmed();
        c.SetAgencia(agencia);
        c.AgenciaDigito = Copy(header, 31, 1);
        c.SetConta(conta);
        c.ContaDigito = Copy(header, 40, 1);
        c.CodigoCedente = codigo;
        c.Convenio = codigo;
    }
}

QStringView TVizeBancoCredisis::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*,
                                                      const TLeitura400& leitura) {
    return leitura.variante == 7 ? CopyView(ALinha, 71, 10) : CopyView(ALinha, 63, 11);
}

void TVizeBancoCredisis::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400& leitura) {
    TVizeTitulo& t = *ATitulo;
    const bool longo = leitura.variante == 7;
    const int codigo = StrToIntDef(CopyView(ALinha, 109, 2), 0);
    if (codigo >= 2 && codigo <= 10) {
        const QString motivo = longo ? Copy(ALinha, 87, 2) : Copy(ALinha, 81, 2);
        const int numero = longo ? StrToIntDef(motivo, 0) : InteiroEstrito(motivo);
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, numero));
    }
    if ((codigo >= 5 && codigo <= 8) || codigo == 15 || codigo == 46) {
        t.CodigoLiquidacao = longo ? Copy(ALinha, 109, 2) : QString::number(codigo);
        t.CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo);
    }
}

QList<const TDescricaoRegistro*> TVizeBancoCredisis::DescricoesRegistros() const {
    return DescricoesDados::Lista(u"credisis", u"Todas");
}

} // namespace qelt::collection
