// Banco Inter CNAB 400: header, detail, e-mail and guarantor record (type 3), trailer, and
// the return read on the engine's reader.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/inter/BancoInter.h"

#include <cmath>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Texts joined by one blank, accents removed, runs of blanks reduced to one.
QString JuntarEndereco(std::initializer_list<QString> partes) {
    QStringList lista;
    for (const QString& p : partes)
        lista << p;
    return TextoSemAcento(lista.join(u' ')).simplified();
}

QString DescontoInter(TVizeTipoDesconto tipo) {
    switch (tipo) {
    case tdValorFixoAteDataInformada:
        return u"1"_s;
    case tdValorAntecipacaoDiaCorrido:
        return u"2"_s;
    case tdValorAntecipacaoDiaUtil:
        return u"3"_s;
    case tdPercentualAteDataInformada:
        return u"4"_s;
    case tdPercentualSobreValorNominalDiaCorrido:
        return u"5"_s;
    case tdPercentualSobreValorNominalDiaUtil:
        return u"6"_s;
    default:
        return u"0"_s;
    }
}

} // namespace

QList<const TDescricaoRegistro*> TVizeBancoInter::DescricoesRegistros() const {
    return {&DescricoesDados::Registro(u"inter", u"HeaderInter"),
            &DescricoesDados::Registro(u"inter", u"DetalheInter"),
            &DescricoesDados::Registro(u"inter", u"EmailAvalistaInter"),
            &DescricoesDados::Registro(u"inter", u"TrailerInter")};
}

void TVizeBancoInter::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    fNumeroRemessa = NumeroRemessa;
    TRegistroCNAB registro(DescricoesDados::Registro(u"inter", u"HeaderInter"));
    registro << Cedente().Nome << FormatarData(AgoraBoleto().date(), u"ddmmyy"_s) << NumeroRemessa;
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

QString TVizeBancoInter::GerarRegistroHeader240(int) {
    throw qelt::Exception(u"Não permitido para o layout deste banco."_s);
}

void TVizeBancoInter::LerRetorno240(QStringList&) {
    throw qelt::Exception(u"Não permitido para o layout deste banco."_s);
}

void TVizeBancoInter::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();

    QString codigoMora = u"0"_s, valorMora = u"0"_s, dataMora;
    if (t.ValorMoraJuros > 0) {
        codigoMora = t.CodigoMoraJuros == cjValorDia ? u"1"_s : u"2"_s;
        valorMora = QString::number(RoundHalfEven(t.ValorMoraJuros * 100));
        dataMora = DataMoraJurosFormatada(ATitulo, u"ddmmyy"_s);
    }
    const QString dataDesconto = t.ValorDesconto > 0 ? FormatarData(t.DataDesconto, u"ddmmyy"_s) : QString();
    const QString inscricaoSacado = t.Sacado.Pessoa == pFisica     ? u"01"_s
                                    : t.Sacado.Pessoa == pJuridica ? u"02"_s
                                                                   : u"99"_s;
    const QString especie = t.EspecieDoc == u"DM" ? u"01"_s : t.EspecieDoc;
    int diasLimite = 0;
    if (t.DataLimitePagto.isValid() && t.Vencimento().isValid() && t.DataLimitePagto >= t.Vencimento()) {
        const qint64 dias = t.Vencimento().daysTo(t.DataLimitePagto);
        if (dias == 30 || dias == 60) diasLimite = int(dias);
    }
    const QString mensagem = t.Mensagem.join(u' ').left(70);

    QString digito;
    if (t.Carteira().trimmed() == u"112") {
        t.SetNossoNumero(u"0"_s);
        digito = u"0"_s;
    } else {
        digito = CalcularDigitoVerificador(ATitulo);
    }
    const QString nossoNumero = CampoN(t.NossoNumero() + digito, 11);

    const bool multa = t.PercentualMulta > 0;
    const qint64 multaCentavos = RoundHalfEven(t.PercentualMulta * 100);
    const TVizeSacado& s = t.Sacado;
    TRegistroCNAB registro(DescricoesDados::Registro(u"inter", u"DetalheInter"));
    registro << t.Carteira().trimmed() << c.Conta() + c.ContaDigito << t.SeuNumero
             << (!multa             ? u"0"_s
                 : t.MultaValorFixo ? u"1"_s
                                    : u"2"_s)
             << (t.MultaValorFixo ? multaCentavos : 0) << (t.MultaValorFixo ? 0 : multaCentavos)
             << (multa && t.DataMulta.isValid() ? FormatarData(t.DataMulta, u"ddmmyy"_s) : QString())
             << nossoNumero << t.NumeroDocumento << FormatarData(t.Vencimento(), u"ddmmyy"_s)
             << CampoValorCurto(t.ValorDocumento(), 13) << diasLimite << especie << codigoMora
             << (codigoMora == u"1" ? valorMora : u"0"_s) << (codigoMora == u"2" ? valorMora : u"0"_s)
             << dataMora << DescontoInter(t.TipoDesconto) << CampoValorCurto(t.ValorDesconto, 13)
             << dataDesconto << CampoValorCurto(t.ValorAbatimento, 13) << inscricaoSacado
             << OnlyNumber(s.CNPJCPF) << TextoSemAcento(s.NomeSacado)
             << JuntarEndereco({s.Logradouro, s.Numero, s.Complemento, s.Bairro, s.Cidade, s.UF})
             << OnlyNumber(s.CEP) << mensagem << qint64(aRemessa.size() + 1);
    aRemessa.append(MaiusculasAZ(registro.Texto()));

    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    if (!s.Email.isEmpty() || !a.CNPJCPF.isEmpty()) {
        TRegistroCNAB tipo3(DescricoesDados::Registro(u"inter", u"EmailAvalistaInter"));
        tipo3 << s.Email << (a.Pessoa == pFisica ? u"01"_s : u"02"_s) << OnlyNumber(a.CNPJCPF)
              << TextoSemAcento(a.NomeAvalista) << JuntarEndereco({a.Logradouro, a.Numero, a.Complemento})
              << a.Bairro << OnlyNumber(a.CEP) << a.Cidade << a.UF << qint64(aRemessa.size() + 1);
        aRemessa.append(MaiusculasAZ(tipo3.Texto()));
    }
}

void TVizeBancoInter::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB registro(DescricoesDados::Registro(u"inter", u"TrailerInter"));
    registro << qint64(ARemessa.size() - 1) << qint64(ARemessa.size() + 1);
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

// The return checks no beneficiary data: only the file date and the header's name.
void TVizeBancoInter::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    const QString& header = ARetorno[0];
    VIZeBoleto().DataArquivo = DataDDMMYY(Copy(header, 95, 6));
    fNomeCedenteRetorno = Copy(header, 47, 30).trimmed();
}

QStringView TVizeBancoInter::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                   const TLeitura400&) {
    const bool onze = VIZeBoleto().LerNossoNumeroCompleto || ATitulo->Carteira().trimmed() == u"112";
    return CopyView(ALinha, 71, onze ? 11 : 10);
}

void TVizeBancoInter::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    TVizeBoleto& boleto = VIZeBoleto();
    if (boleto.LeCedenteRetorno) {
        TVizeCedente& c = Cedente();
        c.Nome = fNomeCedenteRetorno;
        c.SetAgencia(Copy(ALinha, 24, 4));
        c.SetConta(Copy(ALinha, 28, 10));
    }
    if (t.OcorrenciaOriginal.Tipo == toRetornoRegistroRecusado)
        t.DescricaoMotivoRejeicaoComando.append(Copy(ALinha, 241, 140));
    t.EspecieDoc = u"DM"_s;
    t.Sacado.NomeSacado = Copy(ALinha, 182, 40);
    t.Sacado.CNPJCPF = Copy(ALinha, 227, 14).trimmed();
}

} // namespace qelt::collection
